/*
 * Compares a freshly drawn area with the window's pixels row by row and copies the bounding
 * rectangle of the differences. The first pass only reads and grows the bounds; the second writes.
 * The area must lie within both surfaces, as nothing is clipped here.
 */
#include "platform/ChangedArea.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace plat {
namespace {

const std::uint32_t* rowOf(const SDL_Surface& s, int x, int y) {
  return reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(s.pixels) +
                                                static_cast<std::size_t>(y) * s.pitch) +
         x;
}

// The first pixel where two rows differ, or n: whole blocks are compared by the library first.
int firstDifference(const std::uint32_t* a, const std::uint32_t* b, int n) {
  constexpr int kBlock = 64;
  int i = 0;
  while (i + kBlock <= n && std::memcmp(a + i, b + i, kBlock * 4) == 0) i += kBlock;
  while (i < n && a[i] == b[i]) ++i;
  return i;
}

// One past the last pixel where two rows differ (which they do somewhere at or after `from`).
int lastDifference(const std::uint32_t* a, const std::uint32_t* b, int from, int n) {
  constexpr int kBlock = 64;
  int end = n;
  while (end - kBlock >= from && std::memcmp(a + end - kBlock, b + end - kBlock, kBlock * 4) == 0) end -= kBlock;
  while (end > from && a[end - 1] == b[end - 1]) --end;
  return end;
}

}  // namespace

tk::Rect copyChanged(const SDL_Surface& drawn, SDL_Surface& window, const tk::Rect& area) {
  int top = -1, bottom = 0, left = area.w, right = 0;
  for (int y = 0; y < area.h; ++y) {
    const std::uint32_t* after = rowOf(drawn, 0, y);
    const std::uint32_t* before = rowOf(window, area.x, area.y + y);
    const int first = firstDifference(after, before, area.w);
    // An identical row leaves the bounds alone, but is still copied if it lies between two changed
    // ones.
    if (first == area.w) continue;
    if (top < 0) top = y;
    bottom = y + 1;
    left = std::min(left, first);
    // Columns left of the current right edge are already included, so the search stops there: with
    // right at 50, a row differing only in columns 10 to 30 leaves it at 50.
    right = std::max(right, lastDifference(after, before, std::max(first, right), area.w));
  }
  // No row differed, so nothing is written.
  if (top < 0) return {};
  for (int y = top; y < bottom; ++y) {
    const std::uint32_t* after = rowOf(drawn, 0, y);
    auto* before = const_cast<std::uint32_t*>(rowOf(window, area.x, area.y + y));
    std::memcpy(before + left, after + left, static_cast<std::size_t>(right - left) * 4);
  }
  return {area.x + left, area.y + top, right - left, bottom - top};
}

}  // namespace plat
