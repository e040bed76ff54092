/*
 * Turns painted pixels into palette indices by searching the whole palette for each visible pixel,
 * and fills stretches of a palette with even colour ramps.
 */
#include "assets/art/Palette.h"

#include <limits>

namespace art {

std::uint8_t Palette::nearest(Rgb c) const {
  int best = -1;
  float bestDistance = std::numeric_limits<float>::max();
  for (int i = 0; i < kPaletteSize; ++i) {
    if (i == transparentIndex) continue;
    const Rgb p = colours[i];
    // Weighted by how strongly the eye sees each channel.
    const float d =
        0.30f * (p.r - c.r) * (p.r - c.r) + 0.59f * (p.g - c.g) * (p.g - c.g) + 0.11f * (p.b - c.b) * (p.b - c.b);
    // The strict comparison lets the lowest index win when two colours are equally near.
    if (d < bestDistance) {
      bestDistance = d;
      best = i;
    }
  }
  return static_cast<std::uint8_t>(best);
}

std::uint8_t Palette::indexedAt(const Canvas& canvas, const Mask& opaque, int x, int y) const {
  // An empty mask hides nothing; its width must be tested first, since it has no pixels to read.
  const bool hidden = opaque.width() > 0 && opaque.at(x, y) < 0.5f;
  return hidden ? static_cast<std::uint8_t>(transparentIndex) : nearest(canvas.at(x, y));
}

std::vector<std::uint8_t> Palette::indexed(const Canvas& canvas, const Mask& opaque) const {
  std::vector<std::uint8_t> out(static_cast<std::size_t>(canvas.width()) * canvas.height());
  for (int y = 0; y < canvas.height(); ++y)
    for (int x = 0; x < canvas.width(); ++x)
      out[static_cast<std::size_t>(y) * canvas.width() + x] = indexedAt(canvas, opaque, x, y);
  return out;
}

void putRamp(Palette& palette, int first, int count, Rgb from, Rgb to) {
  // Both ends are included: with 31 steps, i = 30 gives exactly `to`. A single step takes `from`,
  // avoiding 0 / 0. The caller keeps first + count within kPaletteSize.
  for (int i = 0; i < count; ++i)
    palette.colours[first + i] =
        mix(from, to, count == 1 ? 0.f : static_cast<float>(i) / static_cast<float>(count - 1));
}

}  // namespace art
