#pragma once
// The game on an X11 desktop (or Xwayland), with SDL's x11 driver:
// - a display is there only where DISPLAY, WAYLAND_DISPLAY or SDL_VIDEODRIVER names one; with
//   DISPLAY alone, X is the one driver to try, with no probing of others;
// - a protocol error (a window already gone, say) is reported and the game goes on, where the X
//   library's default would end the program; a lost display ends it at once, saying so;
// - the game sleeps in poll() on the display's connection and asks SDL to read events only when
//   some have come, are queued already, or have not been read for a while. SDL's own wait reads
//   the connection about fifteen times on each wake-up, so a title screen that wakes for every
//   frame spent most of its time asking the X server whether anything had happened. Another
//   thread wakes the poll through an event counter of its own.
// Under another driver (asked for by name) it takes the plain SDL path.
#include <cstdint>

#include "platform/PlainWindowSystem.h"

struct _XDisplay;

namespace plat {

class X11WindowSystem final : public PlainWindowSystem {
 public:
  X11WindowSystem();
  ~X11WindowSystem() override;
  X11WindowSystem(const X11WindowSystem&) = delete;
  X11WindowSystem& operator=(const X11WindowSystem&) = delete;

  bool displayNamed() const override;
  void beforeVideoStarts() override;
  void videoStarted() override;
  bool videoShutsDownCleanly() const override { return !handlersSet_; }
  void useWindow(SDL_Window* window) override;
  void waitForEvents(int timeoutMs) override;
  void wakeUp() override;

 private:
  bool queued() const;
  void read();

  bool handlersSet_ = false;
  _XDisplay* display_ = nullptr;
  int connection_ = -1;
  std::uint64_t lastRead_ = 0;  // SDL_GetTicks64 of the last reading of events
  int wakeUps_ = -1;            // an eventfd; -1 where the system gave none
};

}  // namespace plat
