#pragma once
// Text the windows keep is single-byte characters without control characters: no line break or
// tab can reach a caption, a list line or a file made from them.
#include <string>
#include <string_view>

namespace tk {

inline bool isControlCharacter(char c) { return static_cast<unsigned char>(c) < 32 || c == 127; }

inline std::string withoutControlCharacters(std::string_view text) {
  std::string out;
  for (char c : text)
    if (!isControlCharacter(c)) out += c;
  return out;
}

}  // namespace tk
