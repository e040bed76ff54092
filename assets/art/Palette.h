#pragma once
// The 32 colours of an animated picture, and the mapping of painted colours onto them.
#include <array>
#include <cstdint>
#include <vector>

#include "assets/art/Canvas.h"

namespace art {

constexpr int kPaletteSize = 32;

struct Palette {
  std::array<Rgb, kPaletteSize> colours{};
  // Reserved for "no pixel"; never chosen for a painted colour.
  int transparentIndex = 0;

  // The nearest palette colour other than the transparent one.
  std::uint8_t nearest(Rgb c) const;
  // Every pixel of `canvas` mapped to its nearest colour; where `opaque` (canvas-sized,
  // may be empty) is below one half, the transparent index instead.
  std::vector<std::uint8_t> indexed(const Canvas& canvas, const Mask& opaque) const;
  // The same for one pixel.
  std::uint8_t indexedAt(const Canvas& canvas, const Mask& opaque, int x, int y) const;
};

// A palette of `count` steps from `from` to `to`, written into `palette` starting at `first`.
void putRamp(Palette& palette, int first, int count, Rgb from, Rgb to);

}  // namespace art
