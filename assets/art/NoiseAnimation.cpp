#include "assets/art/NoiseAnimation.h"

#include <algorithm>
#include <cmath>

#include "assets/art/Random.h"

namespace art {
namespace {

constexpr int kWidth = 135;
constexpr int kHeight = 120;
constexpr int kFrames = 10;
constexpr int kDelayMs = 50;

Palette greys() {
  Palette p;
  p.transparentIndex = 0;
  p.colours[0] = Rgb{255, 0, 255};  // never painted
  putRamp(p, 1, kPaletteSize - 1, Rgb{6, 8, 12}, Rgb{250, 252, 255});
  return p;
}

// One picture of snow: grainy dots, rows that flicker as a whole, dark scan lines and a brighter
// band that rolls down the screen from frame to frame.
Canvas snow(int frame, Random& random) {
  Canvas c(kWidth, kHeight);
  const float band = static_cast<float>(frame) / kFrames * kHeight * 1.4f - 20;
  for (int y = 0; y < kHeight; ++y) {
    const float row = random.between(-0.12f, 0.12f);
    const float scan = y % 2 == 0 ? 1.f : 0.78f;
    const float roll = 0.22f * std::exp(-std::pow((y - band) / 9.f, 2.f));
    for (int x = 0; x < kWidth; ++x) {
      const float dx = (x - kWidth / 2.f) / kWidth, dy = (y - kHeight / 2.f) / kHeight;
      const float vignette = 1 - 0.9f * (dx * dx + dy * dy);
      const float grain = random.unit();
      const float v = std::clamp((grain * 0.85f + row + roll + 0.08f) * scan * vignette, 0.f, 1.f);
      c.at(x, y) = Rgb{v * 240, v * 244, v * 255};
    }
  }
  return c;
}

}  // namespace

Animation paintNoise() {
  Animation a;
  a.width = kWidth;
  a.height = kHeight;
  a.palette = greys();
  a.fullFrames = true;
  Random random(0x5A4E4F49u);
  for (int f = 0; f < kFrames; ++f) a.frames.push_back({a.palette.indexed(snow(f, random), Mask{}), kDelayMs});
  return a;
}

}  // namespace art
