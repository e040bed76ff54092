// libFuzzer target: the high-score file reader on any bytes. Whatever it accepts must write back
// as exactly 27 CR LF lines and read back as the same list.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "highscore/HighScoreFileFormat.h"

namespace {

void require(bool ok) {
  if (!ok) std::abort();
}

bool holdsNoControl(const std::string& text) {
  for (char c : text)
    if (static_cast<unsigned char>(c) < 32 || c == 127) return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const auto list = highscore::parseHighScoreFile(bytes);
  if (!list) return 0;
  require(list->lines.size() == static_cast<std::size_t>(highscore::ranks));
  for (const std::string& line : list->lines) require(holdsNoControl(line));

  const std::string written = highscore::formatHighScoreFile(*list);
  std::size_t breaks = 0;
  for (std::size_t i = 0; i < written.size(); ++i) {
    if (written[i] == '\n') {
      require(i > 0 && written[i - 1] == '\r');
      ++breaks;
    } else if (written[i] == '\r') {
      require(i + 1 < written.size() && written[i + 1] == '\n');
    }
  }
  require(breaks == 27 && written.ends_with("\r\n"));
  require(highscore::parseHighScoreFile(written) == list);
  return 0;
}
