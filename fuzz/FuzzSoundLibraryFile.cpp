// Writes arbitrary bytes to a file and reads it as the game reads "snd.sdl". Reading from the file
// must give exactly what reading the same bytes in memory gives: the same sounds or the same error.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "sound/SoundLibraryReader.h"

namespace {

void require(bool ok) {
  if (!ok) std::abort();
}

// One file per fuzzing process, removed when it ends.
class ScratchFile {
 public:
  ScratchFile()
      : path_(std::filesystem::temp_directory_path() / ("zandrevo-fuzz-" + std::to_string(getpid()) + ".sdl")) {}
  ~ScratchFile() {
    std::error_code ignored;
    std::filesystem::remove(path_, ignored);
  }
  const std::string& hold(std::span<const std::uint8_t> bytes) {
    std::ofstream out(path_, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    out.close();
    require(static_cast<bool>(out));
    return path_.native();
  }

 private:
  std::filesystem::path path_;
};

struct Outcome {
  std::vector<snd::SharedSound> sounds;
  std::optional<std::string> error;
};

template <typename Read>
Outcome outcomeOf(Read read) {
  try {
    return {read(), std::nullopt};
  } catch (const std::runtime_error& e) {
    return {{}, e.what()};
  }
}

// Both held alike: the same sound, or both the place that stands for the sounds past the limit.
bool same(const snd::SharedSound& a, const snd::SharedSound& b) {
  if (!a || !b) return !a && !b;
  return a->format == b->format && a->name == b->name && a->pan == b->pan && a->volume == b->volume &&
         a->samples == b->samples;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static ScratchFile file;
  const std::span<const std::uint8_t> bytes(data, size);
  const std::string& path = file.hold(bytes);
  const Outcome fromFile = outcomeOf([&] { return snd::readSoundLibraryFile(path); });
  const Outcome inMemory = outcomeOf([&] { return snd::readSoundLibrary(bytes); });
  require(fromFile.error == inMemory.error);
  require(fromFile.sounds.size() == inMemory.sounds.size());
  for (std::size_t i = 0; i < fromFile.sounds.size(); ++i) require(same(fromFile.sounds[i], inMemory.sounds[i]));
  return 0;
}
