/*
 * Works out, for each axis, which source pixels and weights make up each result pixel, then
 * applies them in two passes. For a result row, the source rows it needs are premultiplied and
 * resized across on demand, then summed down with the row weights. Sums stay in float until they
 * are packed, so rounding to bytes happens once. Resized rows sit in a small ring of slots, which
 * works because a result row draws on consecutive source rows.
 */
#include "render/PictureScaler.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>

namespace render {
namespace {

// The source pixels each result pixel is made of along one axis, with their weights: result
// pixel i takes count[i] source pixels from first[i] on, weighted by weights[offset[i]...]. Kept
// in four arrays, so that a resizing allocates a handful of blocks, not one per pixel.
struct AxisTaps {
  std::vector<int> first, count, offset;
  std::vector<float> weights;

  // The offset is the weights' size before this pixel's own are appended, so it has to be taken
  // first.
  void add(int from, std::initializer_list<float> w) {
    first.push_back(from);
    count.push_back(static_cast<int>(w.size()));
    offset.push_back(static_cast<int>(weights.size()));
    weights.insert(weights.end(), w);
  }
  std::size_t size() const { return first.size(); }
  int last(std::size_t i) const { return first[i] + count[i] - 1; }
};

// Weights each source pixel by the share of the result pixel's span it covers. Shrinking 5 to 2
// gives a step of 2.5: pixel 0 takes sources 0 to 2 at 0.4, 0.4, 0.2, and pixel 1 takes 2 to 4 at
// 0.2, 0.4, 0.4.
void addAreaTaps(AxisTaps& taps, int i, int from, int to) {
  const double step = static_cast<double>(from) / to;
  const double begin = i * step, end = (i + 1) * step;
  const int first = static_cast<int>(std::floor(begin));
  taps.first.push_back(first);
  taps.offset.push_back(static_cast<int>(taps.weights.size()));
  int n = 0;
  // Rounding can put the last span's end just past the source, so j is bounded by `from` as well.
  for (int j = first; j < from && j < end; ++j, ++n) {
    const double covered = std::min<double>(end, j + 1) - std::max<double>(begin, j);
    taps.weights.push_back(static_cast<float>(covered / step));
  }
  taps.count.push_back(n);
}

void addBilinearTaps(AxisTaps& taps, int i, int from, int to) {
  const double centre = (i + 0.5) * from / to - 0.5;
  const int j = static_cast<int>(std::floor(centre));
  const auto t = static_cast<float>(centre - j);
  const int a = std::clamp(j, 0, from - 1), b = std::clamp(j + 1, 0, from - 1);
  if (a == b || t == 0)
    taps.add(a, {1.f});
  else
    taps.add(a, {1 - t, t});
}

// `begin` and `end` choose result pixels, while the weights follow from the full sizes, so a part
// comes out the same as in the whole result.
AxisTaps axisTaps(int from, int to, int begin, int end) {
  AxisTaps taps;
  const auto n = static_cast<std::size_t>(end - begin);
  taps.first.reserve(n);
  taps.count.reserve(n);
  taps.offset.reserve(n);
  taps.weights.reserve(n * (to < from ? static_cast<std::size_t>(from / to + 2) : 2));
  for (int i = begin; i < end; ++i) {
    if (to < from)
      addAreaTaps(taps, i, from, to);
    else
      addBilinearTaps(taps, i, from, to);
  }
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
  // Such an alpha would round to 0, and leaving here also keeps the division below away from zero.
  if (p[0] < 0.5f) return 0;
  const std::uint32_t a = toByte(p[0]);
  if (a == 255) return 0xff000000u | (toByte(p[1]) << 16) | (toByte(p[2]) << 8) | toByte(p[3]);
  // Half-covered opaque red sums to alpha 127.5 and red 127.5; the factor 2 brings red back to
  // 255, with alpha stored as 128.
  const float unpremultiply = 255.f / p[0];
  return (a << 24) | (toByte(p[1] * unpremultiply) << 16) | (toByte(p[2] * unpremultiply) << 8) |
         toByte(p[3] * unpremultiply);
}

}  // namespace

std::vector<std::uint32_t> scalePixels(const PixelsView& source, int width, int height, tk::Rect area) {
  if (area.empty()) area = {0, 0, width, height};
  area = area.intersect({0, 0, width, height});
  // A negative side would turn into a huge unsigned size.
  std::vector<std::uint32_t> out(static_cast<std::size_t>(std::max(0, area.w)) * std::max(0, area.h));
  if (area.empty() || source.width <= 0 || source.height <= 0) return out;
  // Read only after the check for an empty source; alpha is masked off, so the key compares colour
  // alone.
  const std::uint32_t key = source.pixels[static_cast<std::size_t>(source.height - 1) * source.width] & 0xffffff;
  const AxisTaps across = axisTaps(source.width, width, area.x, area.right());
  const AxisTaps down = axisTaps(source.height, height, area.y, area.bottom());
  // The source columns and rows the result's pixels are made of.
  int firstColumn = across.first.front(), lastColumn = firstColumn;
  for (std::size_t i = 0; i < across.size(); ++i) lastColumn = std::max(lastColumn, across.last(i));
  int firstRow = down.first.front(), lastRow = firstRow;
  for (std::size_t i = 0; i < down.size(); ++i) {
    firstRow = std::min(firstRow, down.first[i]);
    lastRow = std::max(lastRow, down.last(i));
  }
  lastColumn = std::min(lastColumn, source.width - 1);
  lastRow = std::min(lastRow, source.height - 1);
  // Each source row premultiplied and resized across when first needed, then the rows resized
  // down. Only the rows one result row is made of are kept at a time.
  std::size_t window = 1;
  for (const int n : down.count) window = std::max(window, static_cast<std::size_t>(n));
  const auto columns = static_cast<std::size_t>(area.w);
  std::vector<Premultiplied> rows(window * columns);
  std::vector<int> rowIn(window, -1);
  std::vector<Premultiplied> line(static_cast<std::size_t>(lastColumn - firstColumn + 1));
  // The returned row stays valid until its slot is taken by another. With 5 rows shrunk to 2 the
  // window is 3: result row 1 finds source row 2 still in slot 2, while rows 3 and 4 replace 0 and
  // 1.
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
      const Premultiplied* p = line.data() + (across.first[i] - firstColumn);
      const float* w = across.weights.data() + across.offset[i];
      for (int k = 0; k < across.count[i]; ++k)
        for (int c = 0; c < 4; ++c) sum[c] += w[k] * p[k][c];
      resized[i] = sum;
    }
    return resized;
  };
  std::vector<Premultiplied> sums(columns);
  for (std::size_t j = 0; j < down.size(); ++j) {
    std::fill(sums.begin(), sums.end(), Premultiplied{});
    const float* weights = down.weights.data() + down.offset[j];
    for (int k = 0; k < down.count[j]; ++k) {
      const float w = weights[k];
      const Premultiplied* p = resizedRow(down.first[j] + k);
      for (std::size_t i = 0; i < columns; ++i)
        for (int c = 0; c < 4; ++c) sums[i][c] += w * p[i][c];
    }
    for (std::size_t i = 0; i < columns; ++i) out[j * columns + i] = packed(sums[i]);
  }
  return out;
}

}  // namespace render
