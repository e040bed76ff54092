#pragma once
// A coverage map (0 = empty, 1 = fully covered) at pixel resolution: the stencil through which
// colour is painted, and the raw material of outlines, shadows and glows.
#include <functional>
#include <vector>

#include "assets/art/Geometry.h"

namespace art {

class Mask {
 public:
  Mask() = default;
  Mask(int width, int height) : width_(width), height_(height), cover_(static_cast<std::size_t>(width) * height, 0.f) {}

  // Covers the pixels inside a signed-distance shape, with an anti-aliased edge.
  static Mask fromShape(int width, int height, const std::function<float(Vec)>& distance);

  int width() const { return width_; }
  int height() const { return height_; }
  float at(int x, int y) const { return cover_[index(x, y)]; }
  float& at(int x, int y) { return cover_[index(x, y)]; }
  float sample(int x, int y) const { return x < 0 || y < 0 || x >= width_ || y >= height_ ? 0.f : at(x, y); }

  // The smallest rectangle holding every pixel covered more than `threshold`.
  Rect bounds(float threshold = 0.05f) const;
  // The same coverage on a larger field, moved `margin` pixels right and down.
  Mask padded(int margin) const;
  // Approximately Gaussian blur (three box passes of the given radius).
  Mask blurred(int radius) const;
  // Grows the covered area by `radius` pixels in every direction.
  Mask dilated(float radius) const;
  // Pixel-wise operations.
  Mask unitedWith(const Mask& other) const;
  Mask without(const Mask& other) const;
  Mask scaled(float factor) const;

 private:
  std::size_t index(int x, int y) const { return static_cast<std::size_t>(y) * width_ + x; }

  int width_ = 0;
  int height_ = 0;
  std::vector<float> cover_;
};

}  // namespace art
