#pragma once
#include <cstdint>

namespace tk {

struct Color {
  std::uint8_t r = 0, g = 0, b = 0;
  friend bool operator==(const Color&, const Color&) = default;
};

namespace colors {
inline constexpr Color black{0, 0, 0};
inline constexpr Color white{255, 255, 255};
inline constexpr Color grey{128, 128, 128};
// The system colours of a classic desktop theme, used for bevels and unpainted panels.
inline constexpr Color buttonFace{212, 208, 200};
inline constexpr Color buttonHighlight{255, 255, 255};
inline constexpr Color buttonShadow{128, 128, 128};
inline constexpr Color windowText{0, 0, 0};
}  // namespace colors

}  // namespace tk
