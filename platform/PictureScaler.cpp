/*
 * Resizes a picture of 32-bit pixels, or just one area of the result, in two passes. The weights
 * of the source pixels are worked out first for each result column and row; then the source rows
 * needed are resized across into a buffer, and the buffer is resized down. The sums run on colours
 * multiplied by alpha, so that transparent pixels lend no colour to their neighbours, and packing
 * divides the alpha out again.
 */
#include "platform/PictureScaler.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace plat {
namespace {

// The source pixels one result pixel is made of along one axis, with their weights.
struct Taps {
  int first = 0;
  std::vector<float> weights;
};

// For shrinking: a source pixel weighs as much as the result pixel covers of it, and the weights
// add up to 1. From 5 pixels to 2 the step is 2.5, so result pixel 1 spans 2.5 to 5 and takes
// pixels 2, 3 and 4 at 0.2, 0.4 and 0.4.
Taps areaTaps(int i, int from, int to) {
  const double step = static_cast<double>(from) / to;
  const double begin = i * step, end = (i + 1) * step;
  Taps t;
  t.first = static_cast<int>(std::floor(begin));
  for (int j = t.first; j < from && j < end; ++j) {
    const double covered = std::min<double>(end, j + 1) - std::max<double>(begin, j);
    t.weights.push_back(static_cast<float>(covered / step));
  }
  return t;
}

// Lines up pixel centres, hence the halves: from 2 pixels to 4, result pixel 1 lies at 0.25 and
// mixes pixels 0 and 1 at 0.75 and 0.25. At equal sizes t is 0 and each pixel passes unmixed.
Taps bilinearTaps(int i, int from, int to) {
  const double centre = (i + 0.5) * from / to - 0.5;
  const int j = static_cast<int>(std::floor(centre));
  const auto t = static_cast<float>(centre - j);
  const int a = std::clamp(j, 0, from - 1), b = std::clamp(j + 1, 0, from - 1);
  // At an edge both neighbours clamp to the same pixel; a second weight would make the caller,
  // which counts on from first, read past it.
  if (a == b || t == 0) return {a, {1.f}};
  return {a, {1 - t, t}};
}

std::vector<Taps> axisTaps(int from, int to, int begin, int end) {
  std::vector<Taps> taps;
  taps.reserve(static_cast<std::size_t>(end - begin));
  for (int i = begin; i < end; ++i) taps.push_back(to < from ? areaTaps(i, from, to) : bilinearTaps(i, from, to));
  return taps;
}

using Premultiplied = std::array<float, 4>;  // alpha, then red, green and blue times alpha

Premultiplied premultiplied(std::uint32_t px, bool transparent) {
  if (transparent) return {0, 0, 0, 0};
  const float a = static_cast<float>(px >> 24) / 255.f;
  return {a * 255.f, a * static_cast<float>((px >> 16) & 0xff), a * static_cast<float>((px >> 8) & 0xff),
          a * static_cast<float>(px & 0xff)};
}

std::uint32_t packed(const Premultiplied& p) {
  const float a = std::clamp(p[0], 0.f, 255.f);
  // Also keeps the division below away from an alpha of zero.
  if (a < 0.5f) return 0;
  const auto channel = [a](float c) {
    return static_cast<std::uint32_t>(std::clamp(std::lround(c * 255.f / a), 0L, 255L));
  };
  return (static_cast<std::uint32_t>(std::lround(a)) << 24) | (channel(p[1]) << 16) | (channel(p[2]) << 8) |
         channel(p[3]);
}

}  // namespace

std::vector<std::uint32_t> scalePixels(const PixelsView& source, int width, int height, tk::Rect area) {
  if (area.empty()) area = {0, 0, width, height};
  area = area.intersect({0, 0, width, height});
  std::vector<std::uint32_t> out(static_cast<std::size_t>(std::max(0, area.w)) * std::max(0, area.h));
  // Has to come before the key is read and down.front() is used, as both need at least one pixel.
  if (area.empty() || source.width <= 0 || source.height <= 0) return out;
  // The key colour is the bottom-left pixel's; alpha plays no part in the comparison.
  const std::uint32_t key = source.pixels[static_cast<std::size_t>(source.height - 1) * source.width] & 0xffffff;
  const auto at = [&](int x, int y) {
    const std::uint32_t px = source.pixels[static_cast<std::size_t>(y) * source.width + x];
    return premultiplied(px, source.keyed && (px & 0xffffff) == key);
  };
  const std::vector<Taps> across = axisTaps(source.width, width, area.x, area.right());
  const std::vector<Taps> down = axisTaps(source.height, height, area.y, area.bottom());
  // Rows of the source that the result's rows are made of, resized across first.
  int firstRow = down.front().first, lastRow = firstRow;
  for (const Taps& t : down) {
    firstRow = std::min(firstRow, t.first);
    lastRow = std::max(lastRow, t.first + static_cast<int>(t.weights.size()) - 1);
  }
  lastRow = std::min(lastRow, source.height - 1);
  const auto columns = static_cast<std::size_t>(area.w);
  std::vector<Premultiplied> rows(static_cast<std::size_t>(lastRow - firstRow + 1) * columns);
  for (int y = firstRow; y <= lastRow; ++y)
    for (std::size_t i = 0; i < columns; ++i) {
      Premultiplied sum{};
      const Taps& t = across[i];
      for (std::size_t k = 0; k < t.weights.size(); ++k) {
        const Premultiplied p = at(t.first + static_cast<int>(k), y);
        for (int c = 0; c < 4; ++c) sum[c] += t.weights[k] * p[c];
      }
      rows[static_cast<std::size_t>(y - firstRow) * columns + i] = sum;
    }
  for (std::size_t j = 0; j < down.size(); ++j)
    for (std::size_t i = 0; i < columns; ++i) {
      Premultiplied sum{};
      const Taps& t = down[j];
      for (std::size_t k = 0; k < t.weights.size(); ++k) {
        // The buffer begins at firstRow, not at the source's row 0.
        const Premultiplied& p = rows[static_cast<std::size_t>(t.first + static_cast<int>(k) - firstRow) * columns + i];
        for (int c = 0; c < 4; ++c) sum[c] += t.weights[k] * p[c];
      }
      out[j * columns + i] = packed(sum);
    }
  return out;
}

}  // namespace plat
