/*
 * Builds and reshapes coverage maps, row-major grids of floats from 0 to 1. A mask starts from a
 * signed-distance function, and each later operation works on a copy, so calls can be chained
 * without changing their source. Blurring and growing keep the field size and lose whatever would
 * cross its edge, so a caller that wants the full spread calls padded first.
 */
#include "assets/art/Mask.h"

#include <algorithm>
#include <cmath>

namespace art {
namespace {

// One box-blur pass along rows (horizontal) or columns.
std::vector<float> boxPass(const std::vector<float>& in, int w, int h, int radius, bool horizontal) {
  std::vector<float> out(in.size());
  const int length = horizontal ? w : h, lines = horizontal ? h : w;
  // Dividing by the full window width even at the borders makes coverage fade there, since pixels
  // outside count as 0. With radius 1, out[0] is (0 + in[0] + in[1]) / 3.
  const float norm = 1.f / static_cast<float>(2 * radius + 1);
  for (int line = 0; line < lines; ++line) {
    auto at = [&](int i) -> float {
      if (i < 0 || i >= length) return 0.f;
      return horizontal ? in[static_cast<std::size_t>(line) * w + i] : in[static_cast<std::size_t>(i) * w + line];
    };
    float sum = 0;
    for (int i = -radius; i <= radius; ++i) sum += at(i);
    for (int i = 0; i < length; ++i) {
      const std::size_t o =
          horizontal ? static_cast<std::size_t>(line) * w + i : static_cast<std::size_t>(i) * w + line;
      out[o] = sum * norm;
      // Slides the window one step: the pixel entering on the right is added and the one leaving
      // on the left dropped, so the cost per pixel does not grow with the radius.
      sum += at(i + radius + 1) - at(i - radius);
    }
  }
  return out;
}

}  // namespace

Mask Mask::fromShape(int width, int height, const std::function<float(Vec)>& distance) {
  Mask m(width, height);
  // Distance is taken at the pixel's centre and is negative inside: -0.5 or less gives 1, 0 gives
  // 0.5, and 0.5 or more gives 0, a ramp one pixel wide.
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) m.at(x, y) = std::clamp(0.5f - distance(Vec{x + 0.5f, y + 0.5f}), 0.f, 1.f);
  return m;
}

Rect Mask::bounds(float threshold) const {
  int left = width_, top = height_, right = -1, bottom = -1;
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x)
      if (at(x, y) > threshold) {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
  // right stays -1 when no pixel passes the threshold, and the result is then an empty rectangle.
  // Otherwise both edges are inclusive, hence the + 1: columns 3 to 5 give a width of 3.
  if (right < 0) return {};
  return {left, top, right - left + 1, bottom - top + 1};
}

Mask Mask::padded(int margin) const {
  Mask m(width_ + 2 * margin, height_ + 2 * margin);
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) m.at(x + margin, y + margin) = at(x, y);
  return m;
}

Mask Mask::blurred(int radius) const {
  if (radius <= 0) return *this;
  Mask m = *this;
  for (int pass = 0; pass < 3; ++pass) {
    m.cover_ = boxPass(m.cover_, width_, height_, radius, true);
    m.cover_ = boxPass(m.cover_, width_, height_, radius, false);
  }
  return m;
}

Mask Mask::dilated(float radius) const {
  // Neighbours near the rim of the disc count in part, which keeps the grown edge smooth.
  struct Reach {
    int dx, dy;
    float weight;
  };
  std::vector<Reach> disc;
  const int reach = static_cast<int>(std::ceil(radius));
  for (int dy = -reach; dy <= reach; ++dy)
    for (int dx = -reach; dx <= reach; ++dx) {
      // For radius 2, a neighbour 1 away weighs 1, one 2 away weighs 0.5, and one at (2, 1), about
      // 2.24 away, weighs about 0.26.
      const float weight = std::clamp(radius + 0.5f - std::sqrt(static_cast<float>(dx * dx + dy * dy)), 0.f, 1.f);
      if (weight > 0) disc.push_back({dx, dy, weight});
    }
  // Each covered pixel spreads its coverage over the disc round it; the result is the same as
  // taking, for every pixel, the strongest weighted neighbour, but skips the empty ones.
  Mask m(width_, height_);
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) {
      const float c = at(x, y);
      if (c <= 0) continue;
      for (const Reach& r : disc) {
        const int tx = x + r.dx, ty = y + r.dy;
        if (tx < 0 || ty < 0 || tx >= width_ || ty >= height_) continue;
        float& target = m.at(tx, ty);
        target = std::max(target, c * r.weight);
      }
    }
  return m;
}

Mask Mask::unitedWith(const Mask& other) const {
  Mask m = *this;
  // Pixels are paired by position in the array, so both masks must have the same width and height.
  for (std::size_t i = 0; i < m.cover_.size(); ++i) m.cover_[i] = std::max(m.cover_[i], other.cover_[i]);
  return m;
}

Mask Mask::without(const Mask& other) const {
  Mask m = *this;
  for (std::size_t i = 0; i < m.cover_.size(); ++i) m.cover_[i] = std::max(0.f, m.cover_[i] - other.cover_[i]);
  return m;
}

Mask Mask::scaled(float factor) const {
  Mask m = *this;
  for (float& c : m.cover_) c = std::clamp(c * factor, 0.f, 1.f);
  return m;
}

}  // namespace art
