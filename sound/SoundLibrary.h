#pragma once
// The sounds the game can attach to its player. It starts with the stored "tick" sound;
// loading replaces every sound, and a failed load keeps the sounds held before.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "sound/Sound.h"

namespace snd {

class SoundLibrary {
 public:
  SoundLibrary();

  void loadFromFile(const std::string& fileName);
  void loadFromBytes(std::span<const std::uint8_t> bytes);

  const std::vector<Sound>& sounds() const { return sounds_; }

 private:
  std::vector<Sound> sounds_;
};

}  // namespace snd
