#pragma once
// Pixels in the one format everything here draws in: 32 bits, 0xAARRGGBB, row by row from the
// top. A view may lie over memory someone else owns (a window's surface, whose rows may be
// longer than its width); a Bitmap owns its pixels.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "toolkit/Geometry.h"

namespace render {

struct BitmapView {
  std::uint32_t* pixels = nullptr;
  int width = 0, height = 0;
  int stride = 0;  // pixels from the start of one row to the next

  std::uint32_t* row(int y) const { return pixels + static_cast<std::ptrdiff_t>(y) * stride; }
  std::uint32_t& at(int x, int y) const { return row(y)[x]; }
  tk::Rect bounds() const { return {0, 0, width, height}; }
};

class Bitmap {
 public:
  Bitmap() = default;
  Bitmap(int width, int height, std::uint32_t fill = 0)
      : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height, fill) {}

  int width() const { return width_; }
  int height() const { return height_; }
  BitmapView view() { return {pixels_.data(), width_, height_, width_}; }
  // Read-only users take the view of a const bitmap; nothing writes through it.
  BitmapView view() const { return {const_cast<std::uint32_t*>(pixels_.data()), width_, height_, width_}; }
  std::uint32_t at(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
  const std::vector<std::uint32_t>& pixels() const { return pixels_; }
  // Makes the bitmap at least width x height; its pixels are then undefined.
  void reserve(int width, int height) {
    if (width <= width_ && height <= height_) return;
    width_ = std::max(width, width_);
    height_ = std::max(height, height_);
    pixels_.assign(static_cast<std::size_t>(width_) * height_, 0);
  }

 private:
  int width_ = 0, height_ = 0;
  std::vector<std::uint32_t> pixels_;
};

}  // namespace render
