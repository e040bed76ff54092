#include "platform/EventWait.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <poll.h>

namespace plat {
namespace {

// Events are read on a wake-up at least this long after the last reading even without input: SDL
// finishes focus changes and passes on signals (a SIGTERM's quit event) only while reading them.
constexpr std::uint64_t kReadAtLeastEveryMs = 100;

}  // namespace

void EventWait::useWindow(SDL_Window* window) {
  if (display_ || !window) return;
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11 || !info.info.x11.display) return;
  display_ = info.info.x11.display;
  connection_ = ConnectionNumber(display_);
}

bool EventWait::queued() const {
  return SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0 ||
         XEventsQueued(display_, QueuedAlready) > 0;
}

void EventWait::read() {
  SDL_PumpEvents();
  lastRead_ = SDL_GetTicks64();
}

void EventWait::wait(int timeoutMs) {
  if (!display_) {
    SDL_WaitEventTimeout(nullptr, timeoutMs);
    return;
  }
  XFlush(display_);  // what SDL asked of the server goes out before the game sleeps
  if (queued()) return read();
  pollfd connections[2] = {{connection_, POLLIN, 0}, {other_, POLLIN, 0}};
  const int ready = poll(connections, other_ < 0 ? 1 : 2, timeoutMs);
  // Input, a signal, a failed poll, or a while without reading: SDL reads (and reports a broken
  // connection through the X error handlers).
  if ((ready != 0 && connections[1].revents == 0) || connections[0].revents != 0 ||
      SDL_GetTicks64() - lastRead_ >= kReadAtLeastEveryMs)
    read();
}

}  // namespace plat
