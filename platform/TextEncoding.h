#pragma once
// The windows' single-byte texts are Windows-1252, the character set the high-score file is
// written in; SDL speaks UTF-8, so text is converted on the way in and again before it is drawn.
#include <string>
#include <string_view>

namespace plat {

// UTF-8 text as Windows-1252: a character it cannot hold, or a broken UTF-8 sequence, becomes
// "?"; control characters are dropped.
std::string windows1252FromUtf8(std::string_view utf8);

// Windows-1252 text as UTF-8, for drawing; the five bytes Windows-1252 leaves unused show as "?".
std::string utf8FromWindows1252(std::string_view text);

}  // namespace plat
