#include "platform/ChangedArea.h"

#include <algorithm>

namespace plat {

const std::uint32_t* ChangedArea::row(const SDL_Surface& surface, int y) const {
  const auto* bytes =
      static_cast<const std::uint8_t*>(surface.pixels) + static_cast<std::size_t>(area_.y + y) * surface.pitch;
  return reinterpret_cast<const std::uint32_t*>(bytes) + area_.x;
}

void ChangedArea::remember(const SDL_Surface& surface, const tk::Rect& area) {
  area_ = area;
  compared_ = surface.format->BytesPerPixel == 4 && surface.pixels && !area.empty();
  if (!compared_) return;
  kept_.resize(static_cast<std::size_t>(area.w) * area.h);
  for (int y = 0; y < area.h; ++y)
    std::copy_n(row(surface, y), area.w, kept_.data() + static_cast<std::size_t>(y) * area.w);
}

bool ChangedArea::rowDiffers(const SDL_Surface& surface, int y) const {
  const std::uint32_t* now = row(surface, y);
  return !std::equal(now, now + area_.w, keptRow(y));
}

bool ChangedArea::columnDiffers(const SDL_Surface& surface, int x, int top, int bottom) const {
  for (int y = top; y < bottom; ++y)
    if (row(surface, y)[x] != keptRow(y)[x]) return true;
  return false;
}

tk::Rect ChangedArea::changed(const SDL_Surface& surface) const {
  if (!compared_) return area_;
  int top = 0, bottom = area_.h;
  while (top < bottom && !rowDiffers(surface, top)) ++top;
  if (top == bottom) return {};
  while (!rowDiffers(surface, bottom - 1)) --bottom;
  int left = 0, right = area_.w;
  while (!columnDiffers(surface, left, top, bottom)) ++left;
  while (!columnDiffers(surface, right - 1, top, bottom)) --right;
  return {area_.x + left, area_.y + top, right - left, bottom - top};
}

}  // namespace plat
