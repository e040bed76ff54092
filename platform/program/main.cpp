// Zandrevo: a full-screen memory card game.
#include <SDL.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <cstdio>
#include <cstdlib>
#include <future>
#include <iostream>
#include <string>

#include "app/Program.h"
#include "platform/Diagnostics.h"
#include "platform/PlayerFolder.h"
#include "platform/ProgramFolder.h"
#include "platform/ProgramPages.h"
#include "platform/SdlFrontEnd.h"
#include "platform/SystemFonts.h"
#include "platform/WindowSystem.h"
#include "platform/program/LibrarySound.h"
#include "render/EmbeddedPictures.h"
#include "render/FreeTypeGlyphs.h"
#include "render/PicturePreparation.h"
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

int play(plat::WindowSystem& system, const SDL_DisplayMode& screen) {
  int status = 0;
  tk::SteadyClock clock;
  tk::ModalErrorBox errors(std::cerr);
  render::FreeTypeGlyphs glyphs(plat::systemFontFiles);
  render::EmbeddedPictures pictures([](std::span<const std::uint8_t> file) { plat::releaseProgramPages(file); });
  const render::ScreenScale scale = render::ScreenScale::forScreen(screen.w, screen.h);
  render::ScaledText text(glyphs, scale);
  render::ScaledPictures scaled(scale);
  pictures("Icon");
  std::future<void> preparing = render::preparePictures(pictures, scaled);
  plat::LibrarySound sound(plat::SilentCallback::Waits, plat::programFolder());
  tk::MersenneRandom random;
  app::Program program({clock, errors, sound, random, [&](std::string_view slot) { return pictures(slot); }, {}});
  program.application().screenSize = scale.logicalSize({screen.w, screen.h});
  program.application().setTextMetrics(text);
  plat::SdlFrontEnd frontEnd(program.application(), system, text, scaled, {screen.w, screen.h}, pictures("Icon"));
  frontEnd.setAfterHandlers([&sound] { sound.deliverRequests(); });
  const auto boxes = errors.attach(program.application(), frontEnd);
  try {
    frontEnd.run();
  } catch (const std::exception& e) {  // the game cannot draw: no font, no window surface
    std::fprintf(stderr, "zandrevo: %s\n", e.what());
    status = 1;
  }
  if (program.mainWindowFailed() || errors.failed()) status = 1;
  preparing.wait();
  plat::Diagnostics::resizedWhenDrawn(scaled.resizedWhenDrawn());
  return status;
}

}  // namespace

int main(int argc, char** argv) {
#if defined(__GLIBC__)
  // One heap for both threads: what the picture worker frees goes back to the common pool.
  mallopt(M_ARENA_MAX, 1);
#endif
#if defined(_WIN32)
  if (argc == 2 && argv[1] == plat::kPlayerFolderOption) {
    if (const std::string failed = plat::enterPlayerFolder(); !failed.empty()) {
      std::fprintf(stderr, "zandrevo: %s\n", failed.c_str());
      return 1;
    }
  }
#else
  (void)argc, (void)argv;
#endif
  // The click that brings the game's window to the front counts as a click, as in the toolkit.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // Drawing into the window surface keeps the program small: no GPU renderer is loaded.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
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
  SDL_DisplayMode screen{};
  if (SDL_GetDesktopDisplayMode(0, &screen) != 0)
    std::fprintf(stderr, "zandrevo: no display to show the game on (%s)\n", SDL_GetError());
  else if (SDL_BITSPERPIXEL(screen.format) < 16)
    std::fprintf(stderr, "zandrevo: the display's colours cannot be drawn in (%s); 16 bits per pixel or more needed\n",
                 SDL_GetPixelFormatName(screen.format));
  else
    status = play(*system, screen);
  // The windows, fonts and sound are gone by now.
  if (system->videoShutsDownCleanly()) SDL_Quit();
  return status;
}
