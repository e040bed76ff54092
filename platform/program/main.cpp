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
#include "platform/ConsoleOrMessageBox.h"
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

// What the program says on its own, without playing: the text, whether an error's, the status.
struct Answer {
  std::string text;
  bool error = false;
  int status = 0;
};

// Answers --help and --version, refuses what it does not know: then the program ends.
std::optional<Answer> answerAlone(const app::CommandLine& line) {
  switch (line.action) {
    case app::CommandLine::Action::Help:
      return Answer{app::helpText()};
    case app::CommandLine::Action::Version:
      return Answer{app::versionText()};
    case app::CommandLine::Action::Refuse:
      return Answer{"zandrevo: unknown option '" + line.refused + "'\n" + app::usageLine() + "\n", true, 2};
    case app::CommandLine::Action::Play:
      break;
  }
  return std::nullopt;
}

// The answer's status once the player has it; an answer that reaches nobody ends with status 1.
int told(const Answer& answer) {
#if defined(_WIN32)
  const bool shown = plat::showOnConsoleOrInMessageBox(answer.text, answer.error);
#else
  std::FILE* stream = answer.error ? stderr : stdout;
  const bool shown = std::fputs(answer.text.c_str(), stream) >= 0 && std::fflush(stream) == 0;
#endif
  return shown || answer.error ? answer.status : 1;
}

// A reason the game cannot start or go on, where the player sees it: status 1.
int failed(const std::string& why) { return told({"zandrevo: " + why + "\n", true, 1}); }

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
    status = failed(e.what());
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
    if (const std::string why = plat::enterPlayerFolder(); !why.empty()) return failed(why);
  }
#endif
  const app::CommandLine line = app::readCommandLine(arguments);
  if (const auto answer = answerAlone(line)) return told(*answer);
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
  if (!system->displayNamed()) return failed("no display to show the game on");
  system->beforeVideoStarts();
  if (SDL_Init(SDL_INIT_VIDEO) != 0 || !realDisplay()) {
    const std::string why = std::string("no display to show the game on (") + SDL_GetError() + ")";
    SDL_Quit();
    return failed(why);
  }
  system->videoStarted();
  int status = 1;
  const std::vector<tk::Rect> displays = system->displays();
  // The colours are the screen's, the same on each of its displays.
  SDL_DisplayMode screen{};
  if (displays.empty() || SDL_GetDesktopDisplayMode(0, &screen) != 0) {
    failed(std::string("no display to show the game on (") + SDL_GetError() + ")");
  } else if (SDL_BITSPERPIXEL(screen.format) < 16) {
    failed(std::string("the display's colours cannot be drawn in (") + SDL_GetPixelFormatName(screen.format) +
           "); 16 bits per pixel or more needed");
  } else {
    const std::size_t display = plat::displayUnder(displays, plat::pointerOnDesktop());
    status = play(*system, {{!line.window, line.windowSize}, display, displays[display]});
  }
  // The windows, fonts and sound are gone by now.
  if (system->videoShutsDownCleanly()) SDL_Quit();
  return status;
}
