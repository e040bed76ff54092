#pragma once
// A colour with float channels on the 0..255 scale, so blends and gradients keep their precision
// until the picture is written.
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace art {

struct Rgb {
  float r = 0, g = 0, b = 0;
};

inline Rgb operator*(Rgb c, float k) { return {c.r * k, c.g * k, c.b * k}; }
inline Rgb operator+(Rgb a, Rgb b) { return {a.r + b.r, a.g + b.g, a.b + b.b}; }
inline Rgb mix(Rgb a, Rgb b, float t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }
inline Rgb lighter(Rgb c, float t) { return mix(c, Rgb{255, 255, 255}, t); }
inline Rgb darker(Rgb c, float t) { return mix(c, Rgb{0, 0, 0}, t); }

inline std::uint8_t toByte(float v) { return static_cast<std::uint8_t>(std::clamp(std::lround(v), 0L, 255L)); }

}  // namespace art
