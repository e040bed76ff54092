#include "render/PictureScaler.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace render {
namespace {

// The source pixels one result pixel is made of along one axis, with their weights.
struct Taps {
  int first = 0;
  std::vector<float> weights;
};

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

Taps bilinearTaps(int i, int from, int to) {
  const double centre = (i + 0.5) * from / to - 0.5;
  const int j = static_cast<int>(std::floor(centre));
  const auto t = static_cast<float>(centre - j);
  const int a = std::clamp(j, 0, from - 1), b = std::clamp(j + 1, 0, from - 1);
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
  const auto r = static_cast<float>((px >> 16) & 0xff), g = static_cast<float>((px >> 8) & 0xff),
             b = static_cast<float>(px & 0xff);
  const std::uint32_t alpha = px >> 24;
  if (transparent || alpha == 0) return {0, 0, 0, 0};
  if (alpha == 255) return {255.f, r, g, b};
  const float a = static_cast<float>(alpha) / 255.f;
  return {a * 255.f, a * r, a * g, a * b};
}

std::uint32_t toByte(float v) { return static_cast<std::uint32_t>(std::clamp(v + 0.5f, 0.f, 255.f)); }

std::uint32_t packed(const Premultiplied& p) {
  if (p[0] < 0.5f) return 0;
  const std::uint32_t a = toByte(p[0]);
  if (a == 255) return 0xff000000u | (toByte(p[1]) << 16) | (toByte(p[2]) << 8) | toByte(p[3]);
  const float unpremultiply = 255.f / p[0];
  return (a << 24) | (toByte(p[1] * unpremultiply) << 16) | (toByte(p[2] * unpremultiply) << 8) |
         toByte(p[3] * unpremultiply);
}

}  // namespace

std::vector<std::uint32_t> scalePixels(const PixelsView& source, int width, int height, tk::Rect area) {
  if (area.empty()) area = {0, 0, width, height};
  area = area.intersect({0, 0, width, height});
  std::vector<std::uint32_t> out(static_cast<std::size_t>(std::max(0, area.w)) * std::max(0, area.h));
  if (area.empty() || source.width <= 0 || source.height <= 0) return out;
  const std::uint32_t key = source.pixels[static_cast<std::size_t>(source.height - 1) * source.width] & 0xffffff;
  const std::vector<Taps> across = axisTaps(source.width, width, area.x, area.right());
  const std::vector<Taps> down = axisTaps(source.height, height, area.y, area.bottom());
  // The source columns and rows the result's pixels are made of.
  int firstColumn = across.front().first, lastColumn = firstColumn;
  for (const Taps& t : across) lastColumn = std::max(lastColumn, t.first + static_cast<int>(t.weights.size()) - 1);
  int firstRow = down.front().first, lastRow = firstRow;
  for (const Taps& t : down) {
    firstRow = std::min(firstRow, t.first);
    lastRow = std::max(lastRow, t.first + static_cast<int>(t.weights.size()) - 1);
  }
  lastColumn = std::min(lastColumn, source.width - 1);
  lastRow = std::min(lastRow, source.height - 1);
  // Each source row premultiplied and resized across when first needed, then the rows resized
  // down. Only the rows one result row is made of are kept at a time.
  std::size_t window = 1;
  for (const Taps& t : down) window = std::max(window, t.weights.size());
  const auto columns = static_cast<std::size_t>(area.w);
  std::vector<Premultiplied> rows(window * columns);
  std::vector<int> rowIn(window, -1);
  std::vector<Premultiplied> line(static_cast<std::size_t>(lastColumn - firstColumn + 1));
  const auto resizedRow = [&](int y) -> const Premultiplied* {
    const std::size_t slot = static_cast<std::size_t>(y - firstRow) % window;
    Premultiplied* resized = rows.data() + slot * columns;
    if (rowIn[slot] == y) return resized;
    rowIn[slot] = y;
    const std::uint32_t* row = source.pixels + static_cast<std::size_t>(y) * source.width;
    for (int x = firstColumn; x <= lastColumn; ++x)
      line[static_cast<std::size_t>(x - firstColumn)] =
          premultiplied(row[x], source.keyed && (row[x] & 0xffffff) == key);
    for (std::size_t i = 0; i < columns; ++i) {
      Premultiplied sum{};
      const Taps& t = across[i];
      const Premultiplied* p = line.data() + (t.first - firstColumn);
      for (std::size_t k = 0; k < t.weights.size(); ++k)
        for (int c = 0; c < 4; ++c) sum[c] += t.weights[k] * p[k][c];
      resized[i] = sum;
    }
    return resized;
  };
  std::vector<Premultiplied> sums(columns);
  for (std::size_t j = 0; j < down.size(); ++j) {
    const Taps& t = down[j];
    std::fill(sums.begin(), sums.end(), Premultiplied{});
    for (std::size_t k = 0; k < t.weights.size(); ++k) {
      const float w = t.weights[k];
      const Premultiplied* p = resizedRow(t.first + static_cast<int>(k));
      for (std::size_t i = 0; i < columns; ++i)
        for (int c = 0; c < 4; ++c) sums[i][c] += w * p[i][c];
    }
    for (std::size_t i = 0; i < columns; ++i) out[j * columns + i] = packed(sums[i]);
  }
  return out;
}

}  // namespace render
