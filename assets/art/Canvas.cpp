/*
 * Fills, blends, copies, rotates and shrinks pictures held as rows of colours. The mask painters
 * multiply coverage by opacity and hand each pixel to blend(), as drawRotated() does after mapping
 * it back into its source, whereas draw() overwrites. These writes are clipped at the canvas
 * edges, so callers may place things partly outside.
 */
#include "assets/art/Canvas.h"

#include <algorithm>
#include <cmath>

namespace art {

void Canvas::fill(const Shader& shader) {
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) at(x, y) = shader(x, y);
}

void Canvas::blend(int x, int y, Rgb colour, float alpha) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_ || alpha <= 0) return;
  Rgb& p = at(x, y);
  p = mix(p, colour, std::min(alpha, 1.f));
}

void Canvas::paint(const Mask& mask, int left, int top, Rgb colour, float opacity) {
  paint(
      mask, left, top, [colour](int, int) { return colour; }, opacity);
}

void Canvas::paint(const Mask& mask, int left, int top, const Shader& shader, float opacity) {
  // Limits are in mask pixels: with left = -5 the first column read is 5, which lands on canvas
  // column 0.
  const int y0 = std::max(0, -top), y1 = std::min(mask.height(), height_ - top);
  const int x0 = std::max(0, -left), x1 = std::min(mask.width(), width_ - left);
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      const float a = mask.at(x, y) * opacity;
      // The shader gets canvas coordinates, so a texture stays put when the mask moves.
      if (a > 0) blend(left + x, top + y, shader(left + x, top + y), a);
    }
}

void Canvas::draw(const Canvas& source, int left, int top) {
  for (int y = 0; y < source.height(); ++y)
    for (int x = 0; x < source.width(); ++x) {
      const int tx = left + x, ty = top + y;
      if (tx >= 0 && ty >= 0 && tx < width_ && ty < height_) at(tx, ty) = source.at(x, y);
    }
}

Rgb Canvas::bilinear(float x, float y) const {
  // Pixel centres lie at half units: x = 2.5 gives cx = 2 and weight 0, so pixel 2 alone. Clamping
  // repeats the edge pixels outside.
  const float cx = std::clamp(x - 0.5f, 0.f, static_cast<float>(width_ - 1));
  const float cy = std::clamp(y - 0.5f, 0.f, static_cast<float>(height_ - 1));
  const int x0 = static_cast<int>(cx), y0 = static_cast<int>(cy);
  const int x1 = std::min(x0 + 1, width_ - 1), y1 = std::min(y0 + 1, height_ - 1);
  const float tx = cx - x0, ty = cy - y0;
  return mix(mix(at(x0, y0), at(x1, y0), tx), mix(at(x0, y1), at(x1, y1), tx), ty);
}

void Canvas::drawRotated(const Canvas& source, const Mask& shape, Vec centre, float radians, float scale) {
  const Vec half{source.width() / 2.f, source.height() / 2.f};
  const float reach = length(half) * scale + 2;
  const int x0 = std::max(0, static_cast<int>(centre.x - reach)),
            x1 = std::min(width_, static_cast<int>(centre.x + reach));
  const int y0 = std::max(0, static_cast<int>(centre.y - reach)),
            y1 = std::min(height_, static_cast<int>(centre.y + reach));
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      // Turns each target pixel backwards into the source, so no holes appear; scale must not be
      // zero.
      const Vec local = rotated(Vec{x + 0.5f, y + 0.5f} - centre, -radians) * (1 / scale) + half;
      // Multiplying by scale turns the distance into target pixels, so the edge fades over one:
      // half cover on it, full half a pixel inside.
      float cover = std::clamp(0.5f - sdf::roundedBox(local, half, half, 0.f) * scale, 0.f, 1.f);
      // An empty mask leaves the whole rectangle visible.
      if (shape.width() > 0)
        cover *= shape.sample(static_cast<int>(std::floor(local.x)), static_cast<int>(std::floor(local.y)));
      if (cover > 0) blend(x, y, source.bilinear(local.x, local.y), cover);
    }
}

// The area must lie within the canvas, because nothing is clipped here.
Canvas Canvas::cropped(Rect area) const {
  Canvas out(area.w, area.h);
  for (int y = 0; y < area.h; ++y)
    for (int x = 0; x < area.w; ++x) out.at(x, y) = at(area.x + x, area.y + y);
  return out;
}

Canvas Canvas::shrunk(int factor) const {
  // Integer division drops left-over columns and rows: 10 wide by 4 gives 2.
  Canvas out(width_ / factor, height_ / factor);
  const float norm = 1.f / static_cast<float>(factor * factor);
  for (int y = 0; y < out.height(); ++y)
    for (int x = 0; x < out.width(); ++x) {
      Rgb sum{};
      for (int dy = 0; dy < factor; ++dy)
        for (int dx = 0; dx < factor; ++dx) sum = sum + at(x * factor + dx, y * factor + dy);
      out.at(x, y) = sum * norm;
    }
  return out;
}

std::vector<std::uint32_t> Canvas::argb() const {
  std::vector<std::uint32_t> out(pixels_.size());
  std::transform(pixels_.begin(), pixels_.end(), out.begin(), [](Rgb c) {
    return 0xFF000000u | std::uint32_t{toByte(c.r)} << 16 | std::uint32_t{toByte(c.g)} << 8 | toByte(c.b);
  });
  return out;
}

}  // namespace art
