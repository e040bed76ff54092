// The plain SDL path's displays, full screen and frame: SDL's own, which follow the displays
// wherever SDL's driver hears of their changes.
#include <stdexcept>
#include <string>

#include "platform/DisplayChoice.h"
#include "platform/PlainWindowSystem.h"

namespace plat {
namespace {

void check(int result, const char* what) {
  if (result != 0) throw std::runtime_error(std::string("cannot ") + what + " (" + SDL_GetError() + ")");
}

}  // namespace

std::vector<tk::Rect> PlainWindowSystem::displays() { return sdlDisplays(); }

void PlainWindowSystem::coverDisplay(SDL_Window* window, std::size_t index, const tk::Rect& display) {
  SDL_SetWindowBordered(window, SDL_FALSE);
  // Where no one acts on full screen (X11 without a window manager) the window covers the display
  // by its own size and place. SDL makes a window full screen on the display it lies on; display
  // bounds may all start at 0, 0 (Wayland), so the display is named by its number.
  const int i = static_cast<int>(index);
  SDL_SetWindowSize(window, display.w, display.h);
  SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED_DISPLAY(i), SDL_WINDOWPOS_CENTERED_DISPLAY(i));
  check(SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP), "show the game on the whole screen");
}

void PlainWindowSystem::frame(SDL_Window* window, const tk::Rect& area) {
  check(SDL_SetWindowFullscreen(window, 0), "show the game in a window");
  SDL_SetWindowBordered(window, SDL_TRUE);
  SDL_SetWindowSize(window, area.w, area.h);
  SDL_SetWindowPosition(window, area.x, area.y);
}

void PlainWindowSystem::raise(SDL_Window* window, bool coveringDisplay) {
  SDL_RaiseWindow(window);
  compositor_.raised(window, coveringDisplay);
}

}  // namespace plat
