#pragma once
// The sounds the game can attach to its player. It starts with the stored "tick" sound;
// loading replaces every sound, and a failed load keeps the sounds held before. A load takes
// over the unchanged sounds of the one before (see readSoundLibrary), and the player's voices
// share the sounds with the library, so keeping the library after attaching costs nothing.
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "sound/LibraryLimits.h"
#include "sound/Sound.h"

namespace snd {

class SoundLibrary {
 public:
  explicit SoundLibrary(std::size_t byteLimit = kLibraryByteLimit);

  // A relative name that names nothing in the current folder is looked for in `otherFolder` (the
  // program's own, where an installed game keeps the library it came with); an error names the
  // file as it was asked for.
  void loadFromFile(const std::string& fileName, const std::filesystem::path& otherFolder = {});
  void loadFromBytes(std::span<const std::uint8_t> bytes);

  const std::vector<SharedSound>& sounds() const { return sounds_; }

 private:
  std::size_t byteLimit_;
  std::vector<SharedSound> sounds_;
};

}  // namespace snd
