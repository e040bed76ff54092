// Zandrevo: a full-screen memory card game.
#include <SDL.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/Program.h"
#include "platform/Diagnostics.h"
#include "platform/DisplayChoice.h"
#include "platform/PlayerFolder.h"
#include "platform/ProgramFolder.h"
#include "platform/ProgramPages.h"
#include "platform/SdlFrontEnd.h"
#include "platform/SessionBus.h"
#include "platform/SystemFonts.h"
#include "platform/WindowMode.h"
#include "platform/WindowSystem.h"
#include "platform/program/LibrarySound.h"
#include "render/EmbeddedPictures.h"
#include "render/FreeTypeGlyphs.h"
#include "render/PictureScales.h"
#include "render/ScaledText.h"
#include "toolkit/Clock.h"
#include "toolkit/ModalErrorBox.h"
#include "toolkit/Random.h"

namespace {

// SDL falls back to drawing off screen when no desktop answers; that counts only when asked for.
bool realDisplay() {
  const char* asked = std::getenv("SDL_VIDEODRIVER");
  const bool named = asked && *asked;
  const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  if (driver != "offscreen" && driver != "dummy") return true;
  if (!named) SDL_SetError("no desktop answered");
  return named;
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

// The game on `start`'s display, full screen or in a window as the command line asked.
int play(plat::WindowSystem& system, const plat::SdlFrontEnd::Start& start) {
  int status = 0;
  const tk::Rect area =
      start.mode.fullScreen ? start.displayArea : plat::windowArea(start.displayArea, start.mode.windowSize);
  tk::SteadyClock clock;
  tk::ModalErrorBox errors(std::cerr);
  render::FreeTypeGlyphs glyphs(plat::systemFontFiles);
  render::EmbeddedPictures pictures([](std::span<const std::uint8_t> file) { plat::releaseProgramPages(file); });
  const render::ScreenScale scale = render::ScreenScale::forScreen(area.w, area.h);
  render::ScaledText text(glyphs, scale);
  pictures("Icon");
  render::PictureScales scaled(pictures, scale, [&system] { system.wakeUp(); });
  plat::LibrarySound sound(plat::SilentCallback::Waits, plat::programFolder());
  tk::MersenneRandom random;
  app::Program program({clock, errors, sound, random, [&](std::string_view slot) { return pictures(slot); }, {}});
  program.application().screenSize = scale.logicalSize({area.w, area.h});
  program.application().setTextMetrics(text);
  program.application().onPicturesComing = [&scaled](const tk::ComingPictures& coming) { scaled.expect(coming); };
  plat::SdlFrontEnd frontEnd(program.application(), system, text, scaled, start, pictures("Icon"));
  frontEnd.setAfterHandlers([&sound] { sound.deliverRequests(); });
  const auto boxes = errors.attach(program.application(), frontEnd);
  try {
    frontEnd.run();
  } catch (const std::exception& e) {  // the game cannot draw: no font, no window surface
    std::fprintf(stderr, "zandrevo: %s\n", e.what());
    status = 1;
  }
  if (program.mainWindowFailed() || errors.failed()) status = 1;
  plat::Diagnostics::resizedWhenDrawn(scaled.current().resizedWhenDrawn());
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string_view> arguments(argv + std::min(argc, 1), argv + argc);
#if defined(_WIN32)
  // The Start-menu entry's option comes before any the player gives.
  if (!arguments.empty() && arguments.front() == plat::kPlayerFolderOption) {
    arguments.erase(arguments.begin());
    if (const std::string failed = plat::enterPlayerFolder(); !failed.empty()) {
      std::fprintf(stderr, "zandrevo: %s\n", failed.c_str());
      return 1;
    }
  }
#endif
  const app::CommandLine line = app::readCommandLine(arguments);
  if (const auto status = answeredAlone(line)) return *status;
#if defined(__GLIBC__)
  // One heap for both threads: what the picture worker frees goes back to the common pool.
  mallopt(M_ARENA_MAX, 1);
#endif
  // The click that brings the game's window to the front counts as a click, as in the toolkit.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // Drawing into the window surface keeps the program small: no GPU renderer is loaded. Where a
  // window has none, the game shows it through a renderer of its own, which sends only what changed.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (!plat::keepDBusFromStartingASessionBus())
    std::fprintf(stderr, "zandrevo: cannot keep the desktop's message bus from starting one of its own\n");
  const std::unique_ptr<plat::WindowSystem> system = plat::WindowSystem::forThisBuild();
  if (!system->displayNamed()) {
    std::fprintf(stderr, "zandrevo: no display to show the game on\n");
    return 1;
  }
  system->beforeVideoStarts();
  if (SDL_Init(SDL_INIT_VIDEO) != 0 || !realDisplay()) {
    std::fprintf(stderr, "zandrevo: no display to show the game on (%s)\n", SDL_GetError());
    SDL_Quit();
    return 1;
  }
  system->videoStarted();
  int status = 1;
  const std::vector<tk::Rect> displays = system->displays();
  // The colours are the screen's, the same on each of its displays.
  SDL_DisplayMode screen{};
  if (displays.empty() || SDL_GetDesktopDisplayMode(0, &screen) != 0) {
    std::fprintf(stderr, "zandrevo: no display to show the game on (%s)\n", SDL_GetError());
  } else if (SDL_BITSPERPIXEL(screen.format) < 16) {
    std::fprintf(stderr, "zandrevo: the display's colours cannot be drawn in (%s); 16 bits per pixel or more needed\n",
                 SDL_GetPixelFormatName(screen.format));
  } else {
    const std::size_t display = plat::displayUnder(displays, plat::pointerOnDesktop());
    status = play(*system, {{!line.window, line.windowSize}, display, displays[display]});
  }
  // The windows, fonts and sound are gone by now.
  if (system->videoShutsDownCleanly()) SDL_Quit();
  return status;
}
