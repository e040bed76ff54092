#include <stdexcept>
#include <string>

#include "platform/DesktopWindows.h"
#include "platform/DisplayChoice.h"

namespace plat {
namespace {

void check(int result, const char* what) {
  if (result != 0) throw std::runtime_error(std::string("cannot ") + what + " (" + SDL_GetError() + ")");
}

class SdlDesktopWindows final : public DesktopWindows {
 public:
  void useWindow(SDL_Window*) override {}
  std::vector<tk::Rect> displays() override { return sdlDisplays(); }
  bool displaysChangedBy(const SDL_Event& e) override { return e.type == SDL_DISPLAYEVENT; }
  bool displaysChangedMeanwhile() override { return false; }
  int connection() const override { return -1; }

  void coverDisplay(SDL_Window* window, std::size_t index, const tk::Rect& display) override {
    SDL_SetWindowBordered(window, SDL_FALSE);
    // SDL makes a window full screen on the display it lies on; there display bounds may all
    // start at 0, 0 (Wayland), so the display is named by its number.
    const int i = static_cast<int>(index);
    SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED_DISPLAY(i), SDL_WINDOWPOS_CENTERED_DISPLAY(i));
    (void)display;
    check(SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP), "show the game on the whole screen");
  }

  void frame(SDL_Window* window, const tk::Rect& area) override {
    check(SDL_SetWindowFullscreen(window, 0), "show the game in a window");
    SDL_SetWindowBordered(window, SDL_TRUE);
    SDL_SetWindowSize(window, area.w, area.h);
    SDL_SetWindowPosition(window, area.x, area.y);
  }
};

}  // namespace

std::unique_ptr<DesktopWindows> sdlDesktopWindows() { return std::make_unique<SdlDesktopWindows>(); }

}  // namespace plat
