// Full screen on X11 monitors as they are now (see X11WindowSystem.h).
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>

#include <cstdio>

#include "platform/DisplayChoice.h"
#include "platform/x11/X11WindowSystem.h"

namespace plat {
namespace {

// The desktop standard's values for a change of window state.
constexpr long kRemove = 0, kAdd = 1, kFromAnApplication = 1;

}  // namespace

void X11WindowSystem::DisplayCloser::operator()(_XDisplay* d) const { XCloseDisplay(d); }

// Monitors as they are (RandR 1.5), and notice of their changes on a connection of our own.
void X11WindowSystem::watchMonitors() {
  std::unique_ptr<_XDisplay, DisplayCloser> watch(XOpenDisplay(nullptr));
  int errorBase = 0, major = 0, minor = 0;
  if (!watch || !XRRQueryExtension(watch.get(), &randrEvents_, &errorBase) ||
      !XRRQueryVersion(watch.get(), &major, &minor) || (major == 1 && minor < 5)) {
    std::fprintf(stderr, "zandrevo: the X server cannot tell of its monitors; changes of resolution go unseen\n");
    return;
  }
  XRRSelectInput(watch.get(), DefaultRootWindow(watch.get()),
                 RRScreenChangeNotifyMask | RRCrtcChangeNotifyMask | RROutputChangeNotifyMask);
  XFlush(watch.get());
  watch_ = std::move(watch);
}

std::vector<tk::Rect> X11WindowSystem::displays() {
  if (!watch_) return PlainWindowSystem::displays();
  Display* d = watch_.get();
  std::vector<tk::Rect> found;
  int count = 0;
  if (XRRMonitorInfo* m = XRRGetMonitors(d, DefaultRootWindow(d), True, &count)) {
    for (int i = 0; i < count; ++i) {
      const tk::Rect r{m[i].x, m[i].y, m[i].width, m[i].height};
      if (r.empty()) continue;
      if (m[i].primary)
        found.insert(found.begin(), r);
      else
        found.push_back(r);
    }
    XRRFreeMonitors(m);
  }
  monitorsMayHaveNews_ = true;
  // No monitor known: the screen is one.
  if (found.empty()) found.push_back({0, 0, DisplayWidth(d, DefaultScreen(d)), DisplayHeight(d, DefaultScreen(d))});
  return found;
}

bool X11WindowSystem::displaysChangedBy(const SDL_Event& e) {
  return handlersSet_ ? false : PlainWindowSystem::displaysChangedBy(e);
}

bool X11WindowSystem::displaysChangedMeanwhile() {
  // Reading the connection costs a system call: only where the wait saw something arrive on it,
  // or the library may hold events it read with the monitors' reply.
  if (!watch_ || !monitorsMayHaveNews_) return false;
  monitorsMayHaveNews_ = false;
  bool changed = false;
  while (XPending(watch_.get()) > 0) {
    XEvent e;
    XNextEvent(watch_.get(), &e);
    if (e.type == randrEvents_ + RRScreenChangeNotify) XRRUpdateConfiguration(&e);
    changed = changed || e.type == randrEvents_ + RRScreenChangeNotify || e.type == randrEvents_ + RRNotify;
  }
  return changed;
}

void X11WindowSystem::coverDisplay(SDL_Window* window, std::size_t index, const tk::Rect& display) {
  const Window w = xWindow(window);
  if (!w) return PlainWindowSystem::coverDisplay(window, index, display);
  SDL_SetWindowBordered(window, SDL_FALSE);
  if (!mapped(w)) {
    // Made full screen from the start: the manager maps it so.
    SDL_SetWindowPosition(window, display.x, display.y);
    SDL_SetWindowSize(window, display.w, display.h);
    XChangeProperty(display_, w, wmState_, XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&wmFullScreen_), 1);
  } else {
    // A manager fits a full-screen window to the monitor as it knows it; leaving full screen and
    // asking again has it look anew. Without a manager the window's own place does it.
    if (fullScreen_) askForFullScreen(w, false);
    XMoveResizeWindow(display_, w, display.x, display.y, static_cast<unsigned>(display.w),
                      static_cast<unsigned>(display.h));
    askForFullScreen(w, true);
  }
  XFlush(display_);
  fullScreen_ = true;
}

void X11WindowSystem::frame(SDL_Window* window, const tk::Rect& area) {
  const Window w = xWindow(window);
  if (!w) return PlainWindowSystem::frame(window, area);
  if (fullScreen_) {
    if (mapped(w))
      askForFullScreen(w, false);
    else
      XDeleteProperty(display_, w, wmState_);
    fullScreen_ = false;
  }
  SDL_SetWindowBordered(window, SDL_TRUE);
  SDL_SetWindowSize(window, area.w, area.h);
  SDL_SetWindowPosition(window, area.x, area.y);
  XFlush(display_);
}

void X11WindowSystem::raise(SDL_Window* window, bool coveringDisplay) {
  if (!handlersSet_) return PlainWindowSystem::raise(window, coveringDisplay);
  SDL_RaiseWindow(window);
}

unsigned long X11WindowSystem::xWindow(SDL_Window* window) const {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!display_ || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return 0;
  return info.info.x11.window;
}

bool X11WindowSystem::mapped(Window w) const {
  XWindowAttributes a{};
  return XGetWindowAttributes(display_, w, &a) != 0 && a.map_state != IsUnmapped;
}

void X11WindowSystem::askForFullScreen(Window w, bool on) const {
  XEvent e{};
  e.xclient.type = ClientMessage;
  e.xclient.window = w;
  e.xclient.message_type = wmState_;
  e.xclient.format = 32;
  e.xclient.data.l[0] = on ? kAdd : kRemove;
  e.xclient.data.l[1] = static_cast<long>(wmFullScreen_);
  e.xclient.data.l[3] = kFromAnApplication;
  if (XSendEvent(display_, DefaultRootWindow(display_), False, SubstructureRedirectMask | SubstructureNotifyMask, &e) ==
      0)
    std::fprintf(stderr, "zandrevo: the window manager could not be asked for full screen\n");
}

}  // namespace plat
