// On Wayland: the full-screen window shown anew when it comes back to the front.
#include "platform/CompositorRaise.h"

#include <cstring>

namespace plat {

void CompositorRaise::raised(SDL_Window* window, bool coveringDisplay) {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver || std::strcmp(driver, "wayland") != 0) return;
  // The first time it comes to the front, the window has just been shown: nothing covered it.
  if (!coveringDisplay || raisedBefore_.insert(window).second) return;
  SDL_HideWindow(window);
  SDL_ShowWindow(window);
}

}  // namespace plat
