// Zandrevo: a full-screen memory card game.
#include <SDL.h>
#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/Program.h"
#include "platform/DisplayChoice.h"
#include "platform/EmbeddedPictures.h"
#include "platform/FontBook.h"
#include "platform/PictureScales.h"
#include "platform/SdlDesktopWindows.h"
#include "platform/SdlFrontEnd.h"
#include "platform/XErrors.h"
#include "platform/linux/SessionBus.h"
#include "platform/program/LibrarySound.h"
#include "platform/wayland/WaylandDesktopWindows.h"
#include "platform/x11/X11DesktopWindows.h"
#include "toolkit/Clock.h"
#include "toolkit/ModalErrorBox.h"
#include "toolkit/Random.h"

namespace {

bool environmentSet(const char* name) {
  const char* v = std::getenv(name);
  return v && *v;
}

// A desktop to show the windows on, or a video driver asked for by name.
bool displayAvailable() {
  return environmentSet("DISPLAY") || environmentSet("WAYLAND_DISPLAY") || environmentSet("SDL_VIDEODRIVER");
}

// SDL falls back to drawing off screen when no desktop answers; that counts only when asked for.
bool realDisplay() {
  const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  if (driver != "offscreen" && driver != "dummy") return true;
  if (!environmentSet("SDL_VIDEODRIVER")) SDL_SetError("no desktop answered");
  return environmentSet("SDL_VIDEODRIVER");
}

// Answers --help and --version, refuses what it does not know: then the program ends with the status.
std::optional<int> answeredAlone(const app::CommandLine& line) {
  switch (line.action) {
    case app::CommandLine::Action::Help:
      return std::fputs(app::helpText().c_str(), stdout) < 0 ? 1 : 0;
    case app::CommandLine::Action::Version:
      return std::fputs(app::versionText().c_str(), stdout) < 0 ? 1 : 0;
    case app::CommandLine::Action::Refuse:
      std::fprintf(stderr, "zandrevo: unknown option '%s'\n%s\n", line.refused.c_str(), app::usageLine().c_str());
      return 2;
    case app::CommandLine::Action::Play:
      break;
  }
  return std::nullopt;
}

std::unique_ptr<plat::DesktopWindows> desktopWindows() {
  const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  if (driver == "x11") return plat::x11DesktopWindows();
  if (driver == "wayland") return plat::waylandDesktopWindows();
  return std::make_unique<plat::SdlDesktopWindows>();
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string_view> arguments(argv + std::min(argc, 1), argv + argc);
  const app::CommandLine line = app::readCommandLine(arguments);
  if (const auto status = answeredAlone(line)) return *status;
  // One heap for both threads: what the picture worker frees goes back to the common pool.
  mallopt(M_ARENA_MAX, 1);
  // Drawing into the window surface keeps the program small: no GPU renderer is loaded.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  // The click that gives the game back the focus counts as a click.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  plat::useOnlyTheScreenDisplayNames();
  if (!plat::keepDBusFromStartingASessionBus())
    std::fprintf(stderr, "zandrevo: cannot keep the desktop's message bus from starting one of its own\n");
  if (!displayAvailable()) {
    std::fprintf(stderr, "zandrevo: no display to show the game on\n");
    return 1;
  }
  // On an X desktop without Wayland, X is the one driver to try: no probing of others.
  if (!environmentSet("SDL_VIDEODRIVER") && !environmentSet("WAYLAND_DISPLAY"))
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
  if (SDL_Init(SDL_INIT_VIDEO) != 0 || !realDisplay()) {
    std::fprintf(stderr, "zandrevo: no display to show the game on (%s)\n", SDL_GetError());
    SDL_Quit();
    return 1;
  }
  const bool x11 = plat::keepGoingOnXErrors();
  int status = 0;
  {
    const std::unique_ptr<plat::DesktopWindows> desktop = desktopWindows();
    const std::vector<tk::Rect> displays = desktop->displays();
    const std::size_t display = displays.empty() ? 0 : plat::displayUnder(displays, plat::pointerOnDesktop());
    const plat::WindowMode mode{!line.window, line.windowSize};
    SDL_DisplayMode screen{};
    if (displays.empty() || SDL_GetDesktopDisplayMode(static_cast<int>(display), &screen) != 0) {
      std::fprintf(stderr, "zandrevo: no display to show the game on (%s)\n", SDL_GetError());
      status = 1;
    } else if (SDL_BITSPERPIXEL(screen.format) < 16) {
      std::fprintf(stderr,
                   "zandrevo: the display's colours cannot be drawn in (%s); 16 bits per pixel or more needed\n",
                   SDL_GetPixelFormatName(screen.format));
      status = 1;
    } else {
      const tk::Rect area = mode.fullScreen ? displays[display] : plat::windowArea(displays[display], mode.windowSize);
      tk::SteadyClock clock;
      tk::ModalErrorBox errors(std::cerr);
      plat::FontBook fonts;
      plat::EmbeddedPictures pictures;
      const plat::ScreenScale scale = plat::ScreenScale::forScreen(area.w, area.h);
      fonts.setScale(scale);
      pictures("Icon");
      plat::PictureScales scaled(pictures, scale);
      plat::LibrarySound sound;
      tk::MersenneRandom random;
      app::Program program({clock, errors, sound, random, [&](std::string_view slot) { return pictures(slot); }, {}});
      program.application().screenSize = scale.logicalSize({area.w, area.h});
      program.application().setTextMetrics(fonts);
      plat::SdlFrontEnd frontEnd(program.application(), fonts, scaled, *desktop, {mode, display, displays[display]},
                                 pictures("Icon"));
      frontEnd.setAfterHandlers([&sound] { sound.deliverRequests(); });
      const auto boxes = errors.attach(program.application(), frontEnd);
      try {
        frontEnd.run();
      } catch (const std::exception& e) {  // the game cannot draw: no font, no window surface
        std::fprintf(stderr, "zandrevo: %s\n", e.what());
        status = 1;
      }
      if (program.mainWindowFailed() || errors.failed()) status = 1;
      scaled.waitForStart();
      if (environmentSet("ZANDREVO_REPORT_FIRST_FRAME"))
        std::fprintf(stderr, "pictures resized when drawn: %zu\n", scaled.current().resizedWhenDrawn());
    }
  }
  // The windows, fonts and sound are gone by now. SDL's X11 shut-down puts back the X library's
  // default error handler before it closes its second display connection, where a late error
  // for a wake-up message sent to a window just destroyed would end the process with status 1;
  // the display connections close with the process instead.
  if (!x11) SDL_Quit();
  return status;
}
