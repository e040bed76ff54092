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
//   thread wakes the poll through an event counter of its own;
// - DISPLAY's screen (":0.1") is the one the game shows on: SDL's monitor list would begin with
//   screen 0's;
// - full screen follows the monitors as they are now (X11FullScreen.cpp). SDL 2.26 reads them
//   once, at start-up, and never again, so after a change of resolution its full screen would keep
//   the old size. The game hears of changes (RandR) on a connection of its own (on SDL's, the
//   screen's change notices do not arrive), asks the server for the monitors, covers its monitor
//   itself, and asks the window manager for full screen through the desktop standard
//   (_NET_WM_STATE_FULLSCREEN), which puts the window above panels and task bars. Without a
//   window manager the covering alone does it.
// Under another driver (asked for by name) it takes the plain SDL path.
#include <cstdint>
#include <memory>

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

  std::vector<tk::Rect> displays() override;
  bool displaysChangedBy(const SDL_Event& e) override;
  bool displaysChangedMeanwhile() override;
  void coverDisplay(SDL_Window* window, std::size_t index, const tk::Rect& display) override;
  void frame(SDL_Window* window, const tk::Rect& area) override;
  void raise(SDL_Window* window, bool coveringDisplay) override;

 private:
  struct DisplayCloser {
    void operator()(_XDisplay* d) const;
  };
  bool queued() const;
  void read(bool input);
  void watchMonitors();
  unsigned long xWindow(SDL_Window* window) const;
  bool mapped(unsigned long window) const;
  void askForFullScreen(unsigned long window, bool on) const;

  bool handlersSet_ = false;
  _XDisplay* display_ = nullptr;  // SDL's, where the windows are
  int connection_ = -1;
  std::uint64_t lastRead_ = 0;                       // SDL_GetTicks64 of the last reading of events
  std::uint64_t lastInput_ = 0;                      // and of the last that followed input
  bool monitorsMayHaveNews_ = true;                  // seen readable by the last wait, or events read with a reply
  int wakeUps_ = -1;                                 // an eventfd; -1 where the system gave none
  std::unique_ptr<_XDisplay, DisplayCloser> watch_;  // where the monitors' changes are told
  int randrEvents_ = 0;
  unsigned long wmState_ = 0, wmFullScreen_ = 0;  // atoms
  bool fullScreen_ = false;
};

}  // namespace plat
