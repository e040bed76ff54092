/*
 * Covers one monitor with an SDL window on X11 and puts it back in a frame, keeping up with
 * monitor changes as it goes. Two server connections share the work: window requests go out on
 * SDL's, while a private one lists the monitors and receives RandR notices. Both are set up the
 * first time an X11 window is seen, either through useWindow or through the first call that needs
 * a window handle. Until then, or if RandR is too old, the monitor list comes from sdlDisplays and
 * no change is reported. A separate function reads DISPLAY and sets an SDL hint.
 */
#include "platform/x11/X11DesktopWindows.h"

#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>

#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "platform/DisplayChoice.h"

namespace plat {
namespace {

// The desktop standard's values for a change of window state.
constexpr long kRemove = 0, kAdd = 1, kFromAnApplication = 1;

// Closes only the private connection; SDL's display is kept as a raw pointer and never closed
// here.
struct DisplayCloser {
  void operator()(Display* d) const { XCloseDisplay(d); }
};

class X11DesktopWindows final : public DesktopWindows {
 public:
  void useWindow(SDL_Window* window) override {
    // Runs its set-up once: display_ is set before watchMonitors, so a failed watch is not tried
    // again.
    if (display_) return;
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11 || !info.info.x11.display) return;
    display_ = info.info.x11.display;
    root_ = DefaultRootWindow(display_);
    wmState_ = XInternAtom(display_, "_NET_WM_STATE", False);
    wmFullScreen_ = XInternAtom(display_, "_NET_WM_STATE_FULLSCREEN", False);
    watchMonitors();
  }

  std::vector<tk::Rect> displays() override {
    if (!watch_) return sdlDisplays();
    std::vector<tk::Rect> found;
    int count = 0;
    if (XRRMonitorInfo* m = XRRGetMonitors(watch_.get(), DefaultRootWindow(watch_.get()), True, &count)) {
      for (int i = 0; i < count; ++i) {
        const tk::Rect r{m[i].x, m[i].y, m[i].width, m[i].height};
        if (r.empty()) continue;
        // The primary monitor goes to the front and the others keep their order: A, B (primary), C
        // becomes B, A, C.
        if (m[i].primary)
          found.insert(found.begin(), r);
        else
          found.push_back(r);
      }
      XRRFreeMonitors(m);
    }
    // No monitor known: the screen is one.
    if (found.empty()) {
      Display* d = watch_.get();
      found.push_back({0, 0, DisplayWidth(d, DefaultScreen(d)), DisplayHeight(d, DefaultScreen(d))});
    }
    return found;
  }

  // SDL's events are not consulted; changes are told by displaysChangedMeanwhile.
  bool displaysChangedBy(const SDL_Event&) override { return false; }

  bool displaysChangedMeanwhile() override {
    if (!watch_) return false;
    bool changed = false;
    // Empties the whole queue, so a burst of notices from one change of resolution gives a single
    // true.
    while (XPending(watch_.get()) > 0) {
      XEvent e;
      XNextEvent(watch_.get(), &e);
      // Refreshes the screen size Xlib caches, which DisplayWidth and DisplayHeight return in
      // displays().
      if (e.type == randrEvents_ + RRScreenChangeNotify) XRRUpdateConfiguration(&e);
      changed = changed || e.type == randrEvents_ + RRScreenChangeNotify || e.type == randrEvents_ + RRNotify;
    }
    return changed;
  }

  int connection() const override { return watch_ ? ConnectionNumber(watch_.get()) : -1; }

  void coverDisplay(SDL_Window* window, std::size_t, const tk::Rect& display) override {
    const Window w = xWindow(window);
    if (!w) return;
    SDL_SetWindowBordered(window, SDL_FALSE);
    if (!mapped(w)) {
      // Made full screen from the start: the manager maps it so.
      SDL_SetWindowPosition(window, display.x, display.y);
      SDL_SetWindowSize(window, display.w, display.h);
      // Format 32 means an array of longs to Xlib, which an Atom matches. Replacing drops any
      // other state the property held.
      XChangeProperty(display_, w, wmState_, XA_ATOM, 32, PropModeReplace,
                      reinterpret_cast<const unsigned char*>(&wmFullScreen_), 1);
    } else {
      // A manager fits a full-screen window to the monitor as it knows it; leaving full screen
      // and asking again has it look anew. Without a manager the window's own place does it.
      if (fullScreen_) askForFullScreen(w, false);
      XMoveResizeWindow(display_, w, display.x, display.y, static_cast<unsigned>(display.w),
                        static_cast<unsigned>(display.h));
      askForFullScreen(w, true);
    }
    XFlush(display_);
    fullScreen_ = true;
  }

  void raise(SDL_Window* window, bool) override { SDL_RaiseWindow(window); }

  void frame(SDL_Window* window, const tk::Rect& area) override {
    const Window w = xWindow(window);
    if (!w) return;
    // Full screen is given up first, so the border, size and position that follow apply to an
    // ordinary window.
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

 private:
  // Monitors as they are (RandR 1.5), and notice of their changes on the connection of our own.
  void watchMonitors() {
    std::unique_ptr<Display, DisplayCloser> watch(XOpenDisplay(nullptr));
    int errorBase = 0, major = 0, minor = 0;
    // XRRGetMonitors needs RandR 1.5: 1.4 is turned away, 1.5 and 2.0 pass. On failure the local
    // pointer closes the connection and watch_ stays null, which the other methods test.
    if (!watch || !XRRQueryExtension(watch.get(), &randrEvents_, &errorBase) ||
        !XRRQueryVersion(watch.get(), &major, &minor) || (major == 1 && minor < 5)) {
      std::fprintf(stderr, "zandrevo: the X server cannot tell of its monitors; changes of resolution go unseen\n");
      return;
    }
    // The first mask brings RRScreenChangeNotify, the other two RRNotify; displaysChangedMeanwhile
    // looks for both.
    XRRSelectInput(watch.get(), DefaultRootWindow(watch.get()),
                   RRScreenChangeNotifyMask | RRCrtcChangeNotifyMask | RROutputChangeNotifyMask);
    XFlush(watch.get());
    watch_ = std::move(watch);
  }

  // Gives 0 when there is no X11 window, and callers then do nothing.
  Window xWindow(SDL_Window* window) {
    useWindow(window);
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!display_ || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return 0;
    return info.info.x11.window;
  }

  // Decides between writing the state property directly and sending a request. A window that is
  // mapped but has an unmapped ancestor counts as mapped.
  bool mapped(Window w) const {
    XWindowAttributes a{};
    return XGetWindowAttributes(display_, w, &a) != 0 && a.map_state != IsUnmapped;
  }

  // The message goes to the root window with the substructure masks, which is how a window manager
  // receives it. Success means only that it was sent, not that it was obeyed.
  void askForFullScreen(Window w, bool on) {
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = w;
    e.xclient.message_type = wmState_;
    e.xclient.format = 32;
    e.xclient.data.l[0] = on ? kAdd : kRemove;
    e.xclient.data.l[1] = static_cast<long>(wmFullScreen_);
    e.xclient.data.l[3] = kFromAnApplication;
    if (XSendEvent(display_, root_, False, SubstructureRedirectMask | SubstructureNotifyMask, &e) == 0)
      std::fprintf(stderr, "zandrevo: the window manager could not be asked for full screen\n");
  }

  Display* display_ = nullptr;  // SDL's, where the windows are
  std::unique_ptr<Display, DisplayCloser> watch_;
  Window root_ = 0;
  Atom wmState_ = 0, wmFullScreen_ = 0;
  // RandR's first event number, given by the server; notice types are offsets from it.
  int randrEvents_ = 0;
  // What was last asked for, not what the manager answered.
  bool fullScreen_ = false;
};

}  // namespace

std::unique_ptr<DesktopWindows> x11DesktopWindows() { return std::make_unique<X11DesktopWindows>(); }

void useOnlyTheScreenDisplayNames() {
  const char* name = std::getenv("DISPLAY");
  if (!name) return;
  const std::string_view display(name);
  const std::size_t colon = display.rfind(':');
  if (colon == std::string_view::npos) return;
  // Searching from the last colon skips dots in a host name. For ":0.1" the screen is "1" and the
  // hint is set; ":0" and ":0.0" return early.
  const std::size_t dot = display.find('.', colon);
  if (dot == std::string_view::npos) return;
  const std::string_view screen = display.substr(dot + 1);
  if (screen.empty() || screen.find_first_not_of('0') == std::string_view::npos) return;
  // Without RandR SDL knows the named screen alone, as one display.
  SDL_SetHint(SDL_HINT_VIDEO_X11_XRANDR, "0");
}

}  // namespace plat
