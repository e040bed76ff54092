#include "platform/x11/X11WindowSystem.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace plat {
namespace {

// Events are read on a wake-up at least this long after the last reading even without input: SDL
// finishes focus changes and passes on signals (a SIGTERM's quit event) only while reading them.
// A focus change begins with input, so the short spacing holds for a while after input; with
// none, reading more rarely spares the title screen SDL's many reads of the connection.
constexpr std::uint64_t kReadAtLeastEveryMs = 100;
constexpr std::uint64_t kReadWhenQuietEveryMs = 500;
constexpr std::uint64_t kQuietAfterMs = 1000;

bool environmentSet(const char* name) {
  const char* v = std::getenv(name);
  return v && *v;
}

int reportXError(Display* display, XErrorEvent* e) {
  char text[128] = {};
  XGetErrorText(display, e->error_code, text, sizeof text);
  std::fprintf(stderr, "zandrevo: X error ignored: %s (request %d, resource 0x%lx)\n", text, e->request_code,
               e->resourceid);
  return 0;
}

// The display is gone (its server ended, say): nothing can be shown any more. The process ends
// at once, without running the program's exit-time destructors while the picture worker may
// still be using what they destroy; what it had saved is on disk already.
int endOnLostDisplay(Display*) {
  static const char message[] = "zandrevo: the connection to the display was lost\n";
  [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, message, sizeof message - 1);
  _exit(1);
}

}  // namespace

std::unique_ptr<WindowSystem> WindowSystem::forThisBuild() { return std::make_unique<X11WindowSystem>(); }

// Without the counter another thread's wake-up waits for the next timer, a fifth of a second at
// most; nothing else is lost.
X11WindowSystem::X11WindowSystem() : wakeUps_(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {
  if (wakeUps_ < 0) std::fprintf(stderr, "zandrevo: no event counter (%s); redraws may wait\n", std::strerror(errno));
}

X11WindowSystem::~X11WindowSystem() {
  if (wakeUps_ >= 0) close(wakeUps_);
}

void X11WindowSystem::wakeUp() {
  PlainWindowSystem::wakeUp();  // for the plain wait, while the game has no window yet
  const std::uint64_t one = 1;
  if (wakeUps_ >= 0) {
    [[maybe_unused]] const ssize_t written = write(wakeUps_, &one, sizeof one);  // fails only when it is set already
  }
}

bool X11WindowSystem::displayNamed() const {
  return environmentSet("DISPLAY") || environmentSet("WAYLAND_DISPLAY") || environmentSet("SDL_VIDEODRIVER");
}

namespace {

// Whether DISPLAY names a screen other than the first (":0.1").
bool laterScreenNamed() {
  const char* name = std::getenv("DISPLAY");
  if (!name) return false;
  const std::string_view display(name);
  const std::size_t colon = display.rfind(':');
  const std::size_t dot = colon == std::string_view::npos ? colon : display.find('.', colon);
  if (dot == std::string_view::npos) return false;
  const std::string_view screen = display.substr(dot + 1);
  return !screen.empty() && screen.find_first_not_of('0') != std::string_view::npos;
}

}  // namespace

void X11WindowSystem::beforeVideoStarts() {
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (!environmentSet("SDL_VIDEODRIVER") && !environmentSet("WAYLAND_DISPLAY"))
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
  // Without RandR SDL knows the named screen alone, as one display.
  if (laterScreenNamed()) SDL_SetHint(SDL_HINT_VIDEO_X11_XRANDR, "0");
}

// SDL's X11 shut-down puts back the X library's default error handler before it closes its second
// display connection, where a late error for a wake-up message sent to a window just destroyed
// would end the process with status 1: with the handlers set, the connections close with the
// process instead.
void X11WindowSystem::videoStarted() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver || std::strcmp(driver, "x11") != 0) return;
  XSetErrorHandler(reportXError);
  XSetIOErrorHandler(endOnLostDisplay);
  handlersSet_ = true;
  watchMonitors();
}

void X11WindowSystem::useWindow(SDL_Window* window) {
  if (display_ || !window) return;
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11 || !info.info.x11.display) return;
  display_ = info.info.x11.display;
  connection_ = ConnectionNumber(display_);
  wmState_ = XInternAtom(display_, "_NET_WM_STATE", False);
  wmFullScreen_ = XInternAtom(display_, "_NET_WM_STATE_FULLSCREEN", False);
}

bool X11WindowSystem::queued() const {
  return SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0 ||
         XEventsQueued(display_, QueuedAlready) > 0;
}

void X11WindowSystem::read(bool input) {
  SDL_PumpEvents();
  lastRead_ = SDL_GetTicks64();
  if (input) lastInput_ = lastRead_;
}

void X11WindowSystem::waitForEvents(int timeoutMs) {
  if (!display_) {
    monitorsMayHaveNews_ = true;
    return PlainWindowSystem::waitForEvents(timeoutMs);
  }
  // What SDL asked of the server goes out before the game sleeps; the flush also takes in events
  // the library read with a reply (SDL's XSync after each update), which the poll would not see.
  XFlush(display_);
  if (queued()) {
    monitorsMayHaveNews_ = true;
    return read(true);
  }
  // Also on the monitors' connection, whose news the front end asks for after the wait, and on
  // the wake-up counter (poll passes over a -1).
  pollfd ready[3] = {
      {connection_, POLLIN, 0}, {watch_ ? ConnectionNumber(watch_.get()) : -1, POLLIN, 0}, {wakeUps_, POLLIN, 0}};
  const int count = poll(ready, 3, timeoutMs);
  if (wakeUps_ >= 0 && (ready[2].revents & POLLIN)) {
    std::uint64_t times = 0;
    [[maybe_unused]] const ssize_t got = ::read(wakeUps_, &times, sizeof times);
  }
  if (count < 0 || ready[1].revents != 0) monitorsMayHaveNews_ = true;
  // Input, a wake-up, a signal, a failed poll, or a while without reading: SDL reads (and reports
  // a broken connection through the X error handlers).
  const bool input = count < 0 || ready[0].revents != 0;
  const std::uint64_t now = SDL_GetTicks64();
  const std::uint64_t spacing = now - lastInput_ < kQuietAfterMs ? kReadAtLeastEveryMs : kReadWhenQuietEveryMs;
  if (input || (count > 0 && ready[2].revents != 0) || now - lastRead_ >= spacing) read(input);
}

}  // namespace plat
