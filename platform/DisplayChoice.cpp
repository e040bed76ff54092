#include "platform/DisplayChoice.h"

#include <SDL.h>

#include <array>
#include <cstdint>
#include <string_view>

namespace plat {

std::size_t displayUnder(const std::vector<tk::Rect>& displays, std::optional<tk::Point> pointer) {
  if (pointer)
    for (std::size_t i = 0; i < displays.size(); ++i)
      if (displays[i].contains(*pointer)) return i;
  return 0;
}

std::size_t displayHolding(const std::vector<tk::Rect>& displays, const tk::Rect& window) {
  std::size_t best = 0;
  std::int64_t most = 0;
  for (std::size_t i = 0; i < displays.size(); ++i) {
    const tk::Rect shared = displays[i].intersect(window);
    const std::int64_t area = std::int64_t{shared.w} * shared.h;
    if (area > most) {
      most = area;
      best = i;
    }
  }
  return best;
}

std::vector<tk::Rect> sdlDisplays() {
  std::vector<tk::Rect> displays;
  const int count = SDL_GetNumVideoDisplays();
  for (int i = 0; i < count; ++i) {
    // A display SDL cannot measure keeps its place in the list, empty, so numbers stay SDL's.
    SDL_Rect r{};
    if (SDL_GetDisplayBounds(i, &r) != 0) r = {};
    displays.push_back({r.x, r.y, r.w, r.h});
  }
  return displays;
}

std::optional<tk::Point> pointerOnDesktop() {
  // Elsewhere SDL answers with the pointer's place in a window of the game's, or 0, 0.
  static constexpr std::array<std::string_view, 3> knowing{"x11", "windows", "cocoa"};
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver) return std::nullopt;
  bool known = false;
  for (std::string_view d : knowing) known = known || d == driver;
  if (!known) return std::nullopt;
  tk::Point p;
  SDL_GetGlobalMouseState(&p.x, &p.y);
  return p;
}

}  // namespace plat
