/*
 * Sizes and centres the window within a display's bounds in integer arithmetic, and recognises the
 * key presses that switch modes.
 */
#include "platform/WindowMode.h"

#include <algorithm>
#include <cstdint>

#include "render/ScreenScale.h"

namespace plat {

tk::Rect windowArea(const tk::Rect& display, std::optional<tk::Point> size) {
  tk::Point s;
  if (size) {
    s = *size;
  } else {
    // 64 bits keep the products below from overflowing. On 1920 x 1080, 1920 * 768 exceeds 1080 *
    // 1024, so height decides: 972 high, 1296 wide, placed at (312, 54).
    const std::int64_t w = display.w, h = display.h;
    constexpr int dw = render::ScreenScale::designWidth, dh = render::ScreenScale::designHeight;
    // The smaller of 0.9 W / 1024 and 0.9 H / 768 decides.
    if (w * dh <= h * dw) {
      s.x = static_cast<int>(w * 9 / 10);
      s.y = static_cast<int>(s.x * std::int64_t{dh} / dw);
    } else {
      s.y = static_cast<int>(h * 9 / 10);
      s.x = static_cast<int>(s.y * std::int64_t{dw} / dh);
    }
  }
  // The inner max keeps the upper bound at 1 or more, as std::clamp needs, even for an empty
  // display.
  s = {std::clamp(s.x, 1, std::max(1, display.w)), std::clamp(s.y, 1, std::max(1, display.h))};
  return {display.x + (display.w - s.x) / 2, display.y + (display.h - s.y) / 2, s.x, s.y};
}

bool switchesWindowMode(const SDL_Keysym& key) {
  if (key.sym == SDLK_F11) return true;
  return (key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER) && (key.mod & KMOD_ALT) != 0;
}

}  // namespace plat
