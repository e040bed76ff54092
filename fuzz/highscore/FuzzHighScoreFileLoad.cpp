// libFuzzer target: "zandrevo.qwe" holding any bytes, loaded as the game loads it. Loading must give
// exactly the list the file's bytes say, or nothing where they say none.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "highscore/HighScoreFile.h"

namespace {

void require(bool ok) {
  if (!ok) std::abort();
}

// One folder per fuzzing process, removed when it ends.
class ScratchFolder {
 public:
  ScratchFolder() : path_(std::filesystem::temp_directory_path() / ("zandrevo-fuzz-" + std::to_string(getpid()))) {
    std::filesystem::create_directories(path_);
  }
  ~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  const std::filesystem::path& holding(std::string_view bytes) {
    std::ofstream out(path_ / highscore::fileName, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    require(static_cast<bool>(out));
    return path_;
  }

 private:
  std::filesystem::path path_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static ScratchFolder folder;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const auto& dir = folder.holding(bytes);
  require(highscore::loadHighScoreFile(dir) == highscore::parseHighScoreFile(bytes));
  return 0;
}
