#include "platform/ChangedArea.h"

#include <algorithm>
#include <cstdint>

namespace plat {
namespace {

struct Rows {
  const SDL_Surface& drawn;
  SDL_Surface& window;
  tk::Rect area;

  const std::uint32_t* before(int y) const {
    return reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(window.pixels) +
                                                  static_cast<std::size_t>(area.y + y) * window.pitch) +
           area.x;
  }
  const std::uint32_t* after(int y) const {
    return reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(drawn.pixels) +
                                                  static_cast<std::size_t>(y) * drawn.pitch);
  }
  bool rowDiffers(int y) const { return !std::equal(after(y), after(y) + area.w, before(y)); }
  bool columnDiffers(int x, int top, int bottom) const {
    for (int y = top; y < bottom; ++y)
      if (after(y)[x] != before(y)[x]) return true;
    return false;
  }
};

}  // namespace

tk::Rect copyChanged(const SDL_Surface& drawn, SDL_Surface& window, const tk::Rect& area) {
  const Rows rows{drawn, window, area};
  int top = 0, bottom = area.h;
  while (top < bottom && !rows.rowDiffers(top)) ++top;
  if (top == bottom) return {};
  while (!rows.rowDiffers(bottom - 1)) --bottom;
  int left = 0, right = area.w;
  while (!rows.columnDiffers(left, top, bottom)) ++left;
  while (!rows.columnDiffers(right - 1, top, bottom)) --right;
  for (int y = top; y < bottom; ++y)
    std::copy(rows.after(y) + left, rows.after(y) + right, const_cast<std::uint32_t*>(rows.before(y)) + left);
  return {area.x + left, area.y + top, right - left, bottom - top};
}

}  // namespace plat
