#pragma once
// Resizing picture pixels with a good filter: area averaging where a picture shrinks, bilinear
// where it grows, each axis on its own, in premultiplied alpha so transparent pixels do not
// bleed their colour into the edges.
#include <cstdint>
#include <vector>

#include "toolkit/Geometry.h"

namespace render {

struct PixelsView {
  const std::uint32_t* pixels;  // 0xAARRGGBB, row by row
  int width, height;
  // Pixels of the lower-left pixel's colour count as transparent: a colour-keyed picture.
  bool keyed = false;
};

// The pixels of `source` resized to width x height, for the part `area` of the result only
// (the whole result when `area` is empty), row by row across `area`.
std::vector<std::uint32_t> scalePixels(const PixelsView& source, int width, int height, tk::Rect area = {});

}  // namespace render
