// The front end's main window: full screen on its display or in a frame, and its size followed
// by the scale and by the toolkit's screen.
#include "platform/DisplayChoice.h"
#include "platform/SdlFrontEnd.h"

namespace plat {
namespace {

constexpr int kCoverAttempts = 4;
constexpr std::uint64_t kCoverAttemptMs = 250;

bool sameScale(const render::ScreenScale& a, const render::ScreenScale& b) {
  return a.numerator() == b.numerator() && a.denominator() == b.denominator();
}

}  // namespace

SDL_Window* SdlFrontEnd::mainWindow() {
  for (Native& n : natives_)
    if (isMain(n)) return n.window.get();
  return nullptr;
}

void SdlFrontEnd::setUpMainWindow(SDL_Window* window) {
  SDL_SetWindowMinimumSize(window, smallestWindowArea.x, smallestWindowArea.y);
  if (mode_.fullScreen) {
    system_.coverDisplay(window, display_, displayArea_);
    covered_ = displayArea_;
  } else {
    system_.frame(window, mainArea_);
  }
}

// The scale for the new size, and the toolkit's screen at that scale. A scale whose pictures are
// not ready yet waits for them: until then the windows are drawn as before, with the old ones.
void SdlFrontEnd::mainWindowResized(Native& n, tk::Point size) {
  if (size.x <= 0 || size.y <= 0) return;
  if (n.size != size) {
    n.size = size;
    n.unsent = true;
    n.form->invalidateAll();
  }
  mainArea_.w = size.x;
  mainArea_.h = size.y;
  const render::ScreenScale scale = render::ScreenScale::forScreen(size.x, size.y);
  pictures_.prepare(scale);
  if (sameScale(scale, scale_)) app_.setScreenSize(scale_.logicalSize(size));
}

void SdlFrontEnd::takeNewScale() {
  if (!pictures_.preparing() || !pictures_.takeReady()) return;
  scale_ = pictures_.current().scale();
  text_.setScale(scale_);
  app_.textMetricsChanged();
  painter_ = std::make_unique<render::Painter>(text_, pictures_.current());
  makeCursors();
  app_.setScreenSize(scale_.logicalSize({mainArea_.w, mainArea_.h}));
  for (Native& n : natives_) {
    n.unsent = true;
    n.form->invalidateAll();
  }
}

void SdlFrontEnd::switchWindowMode() {
  SDL_Window* window = mainWindow();
  if (!window) return;
  const std::vector<tk::Rect> displays = system_.displays();
  if (!displays.empty()) {
    display_ = displayHolding(displays, mainArea_);
    displayArea_ = displays[display_];
  }
  mode_.fullScreen = !mode_.fullScreen;
  if (mode_.fullScreen) {
    // The window's size comes back next time, centred: a place asked for is the frame's to some
    // window managers and the inside's to others, so a place kept would creep.
    mode_.windowSize = tk::Point{mainArea_.w, mainArea_.h};
    system_.coverDisplay(window, display_, displayArea_);
    covered_ = displayArea_;
  } else {
    system_.frame(window, windowArea(displayArea_, mode_.windowSize));
    covered_ = {};
  }
}

// A new resolution, a monitor added or gone: full screen covers the display as it is now. A
// window manager may learn of the change after the game and fit the window to the display as it
// was: then the game asks again, a few times.
void SdlFrontEnd::displaysChanged() {
  const std::vector<tk::Rect> displays = system_.displays();
  if (displays.empty()) return;
  display_ = displayHolding(displays, mainArea_);
  displayArea_ = displays[display_];
  SDL_Window* window = mainWindow();
  if (!window || !mode_.fullScreen) return;
  coverAttemptsLeft_ = kCoverAttempts;
  nextCoverAttempt_ = SDL_GetTicks64() + kCoverAttemptMs;
  if (displayArea_ == covered_) return;
  system_.coverDisplay(window, display_, displayArea_);
  covered_ = displayArea_;
}

void SdlFrontEnd::coverDisplayAgainIfOff() {
  if (coverAttemptsLeft_ <= 0 || SDL_GetTicks64() < nextCoverAttempt_) return;
  SDL_Window* window = mainWindow();
  if (!window || !mode_.fullScreen || mainArea_ == displayArea_) {
    coverAttemptsLeft_ = 0;
    return;
  }
  --coverAttemptsLeft_;
  nextCoverAttempt_ = SDL_GetTicks64() + kCoverAttemptMs;
  system_.coverDisplay(window, display_, displayArea_);
  covered_ = displayArea_;
}

}  // namespace plat
