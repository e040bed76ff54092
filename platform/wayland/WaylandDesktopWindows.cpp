#include "platform/wayland/WaylandDesktopWindows.h"

#include <set>

#include "platform/SdlDesktopWindows.h"

namespace plat {
namespace {

class WaylandDesktopWindows final : public SdlDesktopWindows {
 public:
  void raise(SDL_Window* window, bool coveringDisplay) override {
    SDL_RaiseWindow(window);
    // The first time it comes to the front, the window has just been shown: nothing covered it.
    if (!coveringDisplay || raisedBefore_.insert(window).second) return;
    SDL_HideWindow(window);
    SDL_ShowWindow(window);
  }

 private:
  std::set<SDL_Window*> raisedBefore_;
};

}  // namespace

std::unique_ptr<DesktopWindows> waylandDesktopWindows() { return std::make_unique<WaylandDesktopWindows>(); }

}  // namespace plat
