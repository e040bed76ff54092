/*
 * Converts text between UTF-8, Windows-1252 and whole characters. UTF-8 input is read one
 * character at a time by takeUtf8, which removes at least one byte per call, so loops over it end
 * even on broken text. Both directions of Windows-1252 share one table for the bytes 0x80 to 0x9F;
 * the other bytes equal their character numbers.
 */
#include "media/TextEncoding.h"

#include <array>
#include <optional>

namespace media {
namespace {

// The characters of the bytes 0x80..0x9F; 0 where Windows-1252 has none. The bytes 0xA0..0xFF
// are the characters of the same number.
constexpr std::array<char32_t, 32> upperControls{0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                                 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                                 0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                                 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

bool isControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

std::optional<unsigned char> windows1252Byte(char32_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<unsigned char>(c);
  // The position in the table gives the byte: 0x20AC stands first and becomes 0x80.
  for (std::size_t i = 0; i < upperControls.size(); ++i)
    if (upperControls[i] != 0 && upperControls[i] == c) return static_cast<unsigned char>(0x80 + i);
  return std::nullopt;
}

// Takes one character off the front of UTF-8 text; nothing for a broken sequence, of which it
// takes the bytes up to the first one that does not belong to it.
std::optional<char32_t> takeUtf8(std::string_view& s) {
  // The text must not be empty, since the lead byte is read at once.
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
  const unsigned char lead = byte(0);
  const std::size_t length = lead < 0x80             ? 1
                             : (lead & 0xE0) == 0xC0 ? 2
                             : (lead & 0xF0) == 0xE0 ? 3
                             : (lead & 0xF8) == 0xF0 ? 4
                                                     : 0;
  // A stray continuation byte or a sequence cut off by the end of the text loses one byte only, so
  // E2 82 at the end counts as two broken sequences.
  if (length == 0 || length > s.size()) {
    s.remove_prefix(1);
    return std::nullopt;
  }
  // The shift leaves the lead byte's payload: for length 3 the mask is 0x0F. E2 82 AC then builds
  // up as 0x2, 0x82, 0x20AC.
  char32_t c = length == 1 ? lead : lead & (0x7F >> length);
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) {
      s.remove_prefix(i);
      return std::nullopt;
    }
    c = (c << 6) | (byte(i) & 0x3F);
  }
  s.remove_prefix(length);
  static constexpr char32_t shortest[] = {0, 0, 0x80, 0x800, 0x10000};
  // Refuses overlong forms, such as C0 80 for 0, as well as surrogates and numbers past Unicode's
  // end. The bytes are already taken by then.
  if (c < shortest[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return std::nullopt;
  return c;
}

// Three bytes are enough, because the characters passed in come from Windows-1252 and reach no
// higher than 0x2122.
void appendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

}  // namespace

std::string windows1252FromUtf8(std::string_view utf8) {
  std::string out;
  while (!utf8.empty()) {
    const std::optional<char32_t> c = takeUtf8(utf8);
    // Line breaks and tabs count as controls and vanish too.
    if (c && isControl(*c)) continue;
    const std::optional<unsigned char> b = c ? windows1252Byte(*c) : std::nullopt;
    out += b ? static_cast<char>(*b) : '?';
  }
  return out;
}

std::string utf8FromWindows1252(std::string_view text) {
  std::string out;
  for (char32_t c : charactersOfWindows1252(text)) appendUtf8(out, c);
  return out;
}

std::u32string charactersOfWindows1252(std::string_view text) {
  std::u32string out;
  out.reserve(text.size());
  for (char ch : text) {
    const unsigned char b = static_cast<unsigned char>(ch);
    const char32_t c = b >= 0x80 && b <= 0x9F ? upperControls[b - 0x80] : b;
    // A zero from the table marks an unused byte, such as 0x81, while a real zero byte stays a
    // zero character.
    out.push_back(c == 0 && b != 0 ? U'?' : c);
  }
  return out;
}

std::u32string charactersOfUtf8(std::string_view utf8) {
  std::u32string out;
  while (!utf8.empty()) out.push_back(takeUtf8(utf8).value_or(U'\uFFFD'));
  return out;
}

}  // namespace media
