#include "assets/art/NoiseAnimation.h"

#include <algorithm>
#include <cmath>
#include <vector>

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

// How much each of the finer grains that make up one dot of snow differs from the dot: random,
// and together nothing, so the dot keeps its brightness. A dot drawn at 1x has no finer grains.
void splitGrain(std::vector<float>& offsets, Random& fine) {
  if (offsets.size() == 1) {
    offsets[0] = 0;
    return;
  }
  float mean = 0;
  for (float& o : offsets) {
    o = fine.unit();
    mean += o;
  }
  mean /= static_cast<float>(offsets.size());
  for (float& o : offsets) o = (o - mean) * 0.6f;
}

// One picture of snow: grainy dots, rows that flicker as a whole, dark scan lines and a brighter
// band that rolls down the screen from frame to frame. Drawn `s` times larger, each dot of the
// grain is split into s x s finer grains (from `fine`) that keep the dot's mean.
Canvas snow(int frame, Random& random, Random& fine, int s) {
  Canvas c(kWidth * s, kHeight * s);
  const float band = static_cast<float>(frame) / kFrames * kHeight * 1.4f - 20;
  std::vector<float> finer(static_cast<std::size_t>(s) * s);
  for (int y = 0; y < kHeight; ++y) {
    const float row = random.between(-0.12f, 0.12f);
    const float scan = y % 2 == 0 ? 1.f : 0.78f;
    for (int x = 0; x < kWidth; ++x) {
      const float grain = random.unit();
      splitGrain(finer, fine);
      for (int sy = 0; sy < s; ++sy)
        for (int sx = 0; sx < s; ++sx) {
          const float fy = (y * s + sy + 0.5f) / s - 0.5f, fx = (x * s + sx + 0.5f) / s - 0.5f;
          const float roll = 0.22f * std::exp(-std::pow((fy - band) / 9.f, 2.f));
          const float dx = (fx - kWidth / 2.f) / kWidth, dy = (fy - kHeight / 2.f) / kHeight;
          const float vignette = 1 - 0.9f * (dx * dx + dy * dy);
          const float g = grain + finer[static_cast<std::size_t>(sy) * s + sx];
          const float v = std::clamp((g * 0.85f + row + roll + 0.08f) * scan * vignette, 0.f, 1.f);
          c.at(x * s + sx, y * s + sy) = Rgb{v * 240, v * 244, v * 255};
        }
    }
  }
  return c;
}

}  // namespace

Animation paintNoise(int scale) {
  Animation a;
  a.width = kWidth * scale;
  a.height = kHeight * scale;
  a.palette = greys();
  a.fullFrames = true;
  Random random(0x5A4E4F49u), fine(0x46494E45u);
  for (int f = 0; f < kFrames; ++f)
    a.frames.push_back({a.palette.indexed(snow(f, random, fine, scale), Mask{}), kDelayMs});
  return a;
}

}  // namespace art
