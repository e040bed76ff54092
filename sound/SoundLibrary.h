#pragma once
// The sounds the game can attach to its player. It starts with the stored "tick" sound;
// loading replaces every sound, and a failed load keeps the sounds held before. A load takes
// over the unchanged sounds of the one before (see readSoundLibrary), and the player's voices
// share the sounds with the library, so keeping the library after attaching costs nothing.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "sound/LibraryLimits.h"
#include "sound/Sound.h"

namespace snd {

class SoundLibrary {
 public:
  explicit SoundLibrary(std::size_t byteLimit = kLibraryByteLimit);

  void loadFromFile(const std::string& fileName);
  void loadFromBytes(std::span<const std::uint8_t> bytes);

  const std::vector<SharedSound>& sounds() const { return sounds_; }

 private:
  std::size_t byteLimit_;
  std::vector<SharedSound> sounds_;
};

}  // namespace snd
