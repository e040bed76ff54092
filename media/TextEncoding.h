#pragma once
// The windows' single-byte texts are Windows-1252, the character set the high-score file is
// written in; the desktop speaks UTF-8, so text is converted on the way in; the fonts take characters.
#include <string>
#include <string_view>

namespace media {

// UTF-8 text as Windows-1252: a character it cannot hold, or a broken UTF-8 sequence, becomes
// "?"; control characters are dropped.
std::string windows1252FromUtf8(std::string_view utf8);

// Windows-1252 text as UTF-8; the five bytes Windows-1252 leaves unused show as "?".
std::string utf8FromWindows1252(std::string_view text);
// The characters of Windows-1252 text, for drawing; the unused bytes show as "?".
std::u32string charactersOfWindows1252(std::string_view text);
// The characters of UTF-8 text; a broken sequence gives U+FFFD.
std::u32string charactersOfUtf8(std::string_view utf8);

}  // namespace media
