#pragma once
// Waiting for the next event or the next timer: on X11 the game sleeps in poll() on the display's
// connection and asks SDL to read events only when some have come, are queued already, or
// have not been read for a while. SDL's own wait reads the connection about fifteen times on each
// wake-up, so a title screen that wakes for every frame spent most of its time asking the X
// server whether anything had happened. Elsewhere SDL's wait serves as it is.
#include <SDL.h>

#include <cstdint>

struct _XDisplay;

namespace plat {

class EventWait {
 public:
  // Waits on the display of `window` from now on (a window made on X11); nothing changes otherwise.
  void useWindow(SDL_Window* window);
  // Also returns when `connection` (a socket, or -1: none) has something to read.
  void alsoWaitOn(int connection) { other_ = connection; }
  // Returns when SDL's queue holds events, or after `timeoutMs` (0: at once), whichever comes first.
  void wait(int timeoutMs);

 private:
  bool queued() const;
  void read();

  _XDisplay* display_ = nullptr;
  int connection_ = -1;
  int other_ = -1;
  std::uint64_t lastRead_ = 0;  // SDL_GetTicks64 of the last reading of events
};

}  // namespace plat
