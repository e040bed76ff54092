#pragma once
// Where a window's drawn pixels reach the screen: the window surface where the system gives one
// (X11, where any SDL renderer would load Mesa: about 110 MB resident); on Wayland, which has no
// window surface in SDL 2.26, buffers of shared memory handed to the compositor; otherwise (and
// where those fail) an SDL renderer with a streaming texture. Only the changed areas are copied.
#include <SDL.h>

#include <memory>
#include <vector>

namespace plat {

class Presenter {
 public:
  virtual ~Presenter() = default;
  // The window's pixels, to draw on, as large as the window now. They stay as drawn until drawn
  // over, but for a window that changed its size: then all of it is to be drawn again. Throws
  // when the window cannot be drawn on.
  virtual SDL_Surface* canvas() = 0;
  // Puts the changed areas of the canvas on the screen.
  virtual void present(const std::vector<SDL_Rect>& changed) = 0;
  // The window was shown again, and the system may have let go of what it showed.
  virtual void shownAgain() {}
};

// The window surface when `window` has one, else shared-memory buffers where the system takes
// them, else a renderer's streaming texture. A renderer may
// make the native window anew: call it before the window is set up and shown.
std::unique_ptr<Presenter> presenterFor(SDL_Window* window);

}  // namespace plat
