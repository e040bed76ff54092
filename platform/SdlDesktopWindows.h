#pragma once
// SDL's own full screen, for the systems where SDL follows the displays.
#include "platform/DesktopWindows.h"

namespace plat {

class SdlDesktopWindows : public DesktopWindows {
 public:
  void useWindow(SDL_Window*) override {}
  std::vector<tk::Rect> displays() override;
  bool displaysChangedBy(const SDL_Event& e) override { return e.type == SDL_DISPLAYEVENT; }
  bool displaysChangedMeanwhile() override { return false; }
  int connection() const override { return -1; }
  void coverDisplay(SDL_Window* window, std::size_t index, const tk::Rect& display) override;
  void frame(SDL_Window* window, const tk::Rect& area) override;
  void raise(SDL_Window* window, bool) override { SDL_RaiseWindow(window); }
};

}  // namespace plat
