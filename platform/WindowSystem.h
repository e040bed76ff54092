#pragma once
// What is particular to the window system the game shows on, behind one seam: whether a display
// may be there at all, what SDL is told before its video starts and after, and how the game waits
// for events. Where the build has a system of its own (X11) its folder implements this; the plain
// SDL path serves everywhere else.
#include <SDL.h>

#include <memory>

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
  // From any thread: the wait under way returns, or else the next one does at once.
  virtual void wakeUp() = 0;
};

}  // namespace plat
