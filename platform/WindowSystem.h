#pragma once
// What is particular to the window system the game shows on, behind one seam: whether a display
// may be there at all, what SDL is told before its video starts and after, how the game waits
// for events, which displays there are, and how the main window covers one of them (above the
// desktop's panels and task bars) or sits in a frame the player can move and resize. Where the
// build has a system of its own (X11) its folder implements this; the plain SDL path serves
// everywhere else.
#include <SDL.h>

#include <cstddef>
#include <memory>
#include <vector>

#include "toolkit/Geometry.h"

namespace plat {

class WindowSystem {
 public:
  virtual ~WindowSystem() = default;
  // The one the game was built for.
  static std::unique_ptr<WindowSystem> forThisBuild();

  // Before SDL's video starts: false where plainly no display can be reached.
  virtual bool displayNamed() const = 0;
  // Hints for SDL's start of its video, given before it.
  virtual void beforeVideoStarts() = 0;
  // Once SDL's video is up.
  virtual void videoStarted() = 0;
  // Whether SDL may shut its video down as the program ends.
  virtual bool videoShutsDownCleanly() const = 0;
  // The windows the game made: a system may wait on their connection.
  virtual void useWindow(SDL_Window* window) = 0;
  // Returns when SDL's queue holds events, or after `timeoutMs` (0: at once), whichever comes first.
  virtual void waitForEvents(int timeoutMs) = 0;

  // The displays now, the primary first.
  virtual std::vector<tk::Rect> displays() = 0;
  // Whether an event tells that the displays changed: a new resolution, a monitor added or gone.
  virtual bool displaysChangedBy(const SDL_Event& event) = 0;
  // Whether the system told of such a change since last asked, where it tells outside SDL's events.
  virtual bool displaysChangedMeanwhile() = 0;
  // Makes the main window, shown or not, cover the display `index` of displays(), whose bounds are `display`.
  virtual void coverDisplay(SDL_Window* window, std::size_t index, const tk::Rect& display) = 0;
  // Gives the main window a frame with the title and the icon, and `area` inside it.
  virtual void frame(SDL_Window* window, const tk::Rect& area) = 0;
  // Brings `window` above the game's other windows; `coveringDisplay`: it is the full-screen one.
  virtual void raise(SDL_Window* window, bool coveringDisplay) = 0;
  // From any thread: the wait under way returns, or else the next one does at once.
  virtual void wakeUp() = 0;
};

}  // namespace plat
