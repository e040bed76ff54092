#include "platform/wayland/CompositorRaise.h"

#include "platform/wayland/WaylandDriver.h"

namespace plat {

void CompositorRaise::raised(SDL_Window* window, bool coveringDisplay) {
  if (!onWayland()) return;
  // The first time it comes to the front, the window has just been shown: nothing covered it.
  if (!coveringDisplay || raisedBefore_.insert(window).second) return;
  SDL_HideWindow(window);
  SDL_ShowWindow(window);
}

}  // namespace plat
