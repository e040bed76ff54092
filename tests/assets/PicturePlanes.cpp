/*
 * Turns decoded pictures into float planes and compares them across sizes. planesOf makes the
 * planes from one frame, the resampling functions return new planes at half or double size, and
 * the two measures reduce planes to one number per channel value. Colour is weighted by alpha at
 * the start, so whatever colour a fully transparent pixel holds has no effect on later steps.
 */
#include "PicturePlanes.h"

#include <algorithm>
#include <cmath>

Planes planesOf(const tk::Image& image, std::size_t frame) {
  Planes p{image.width, image.height, std::vector<float>(static_cast<std::size_t>(image.width) * image.height * 3)};
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x) {
      const std::uint32_t px = image.pixel(x, y, frame);
      const float alpha = static_cast<float>(px >> 24) / 255.f;
      // The shift is 16, 8 and 0 for channels 0, 1 and 2, which takes red, green and blue out of
      // the pixel in turn.
      for (int c = 0; c < 3; ++c) p.at(x, y, c) = static_cast<float>((px >> (16 - 8 * c)) & 0xFF) * alpha;
    }
  return p;
}

Planes halved(const Planes& p) {
  // Integer division drops an odd last column or row: a width of 5 gives 2, and column 4 is not
  // read.
  Planes h{p.width / 2, p.height / 2, std::vector<float>(static_cast<std::size_t>(p.width / 2) * (p.height / 2) * 3)};
  for (int y = 0; y < h.height; ++y)
    for (int x = 0; x < h.width; ++x)
      for (int c = 0; c < 3; ++c)
        h.at(x, y, c) = (p.at(2 * x, 2 * y, c) + p.at(2 * x + 1, 2 * y, c) + p.at(2 * x, 2 * y + 1, c) +
                         p.at(2 * x + 1, 2 * y + 1, c)) /
                        4;
  return h;
}

Planes doubledByRepeating(const Planes& p) {
  Planes d{p.width * 2, p.height * 2, std::vector<float>(p.values.size() * 4)};
  for (int y = 0; y < d.height; ++y)
    for (int x = 0; x < d.width; ++x)
      for (int c = 0; c < 3; ++c) d.at(x, y, c) = p.at(x / 2, y / 2, c);
  return d;
}

Planes doubledBilinear(const Planes& p) {
  Planes d{p.width * 2, p.height * 2, std::vector<float>(p.values.size() * 4)};
  for (int y = 0; y < d.height; ++y)
    for (int x = 0; x < d.width; ++x) {
      // The centre of the doubled pixel in the original's pixel coordinates.
      const float sx = std::clamp((x + 0.5f) / 2 - 0.5f, 0.f, static_cast<float>(p.width - 1));
      // Row 0 maps to -0.25 and is clamped to 0, row 1 maps to 0.25 and row 2 to 0.75. The clamp
      // keeps the border rows from reading outside the picture.
      const float sy = std::clamp((y + 0.5f) / 2 - 0.5f, 0.f, static_cast<float>(p.height - 1));
      const int x0 = static_cast<int>(sx), y0 = static_cast<int>(sy);
      // On the last column or row both neighbours are the same pixel, so the blend returns its
      // value unchanged.
      const int x1 = std::min(x0 + 1, p.width - 1), y1 = std::min(y0 + 1, p.height - 1);
      const float tx = sx - x0, ty = sy - y0;
      for (int c = 0; c < 3; ++c) {
        const float top = p.at(x0, y0, c) + (p.at(x1, y0, c) - p.at(x0, y0, c)) * tx;
        const float bottom = p.at(x0, y1, c) + (p.at(x1, y1, c) - p.at(x0, y1, c)) * tx;
        d.at(x, y, c) = top + (bottom - top) * ty;
      }
    }
  return d;
}

double meanDifference(const Planes& a, const Planes& b) {
  double sum = 0;
  // Pairs values by index, so both pictures must have the same width and height and at least one
  // pixel.
  for (std::size_t i = 0; i < a.values.size(); ++i) sum += std::abs(a.values[i] - b.values[i]);
  return sum / static_cast<double>(a.values.size());
}

double fineDetail(const Planes& p) {
  double sum = 0;
  for (int y = 0; y + 1 < p.height; y += 2)
    for (int x = 0; x + 1 < p.width; x += 2)
      for (int c = 0; c < 3; ++c) {
        // Blocks start at even coordinates, the same grid doubledByRepeating fills. A block of 0,
        // 0, 0, 4 has mean 1 and adds 1 + 1 + 1 + 3 = 6, or 1.5 per value.
        const float block[4] = {p.at(x, y, c), p.at(x + 1, y, c), p.at(x, y + 1, c), p.at(x + 1, y + 1, c)};
        const float mean = (block[0] + block[1] + block[2] + block[3]) / 4;
        for (float v : block) sum += std::abs(v - mean);
      }
  return sum / static_cast<double>(p.values.size());
}
