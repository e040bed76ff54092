// Zandrevo: a full-screen memory card game.
#include <SDL.h>
#include <malloc.h>

#include <cstdio>
#include <cstdlib>
#include <future>
#include <iostream>
#include <string>

#include "app/Program.h"
#include "platform/EmbeddedPictures.h"
#include "platform/FontBook.h"
#include "platform/PicturePreparation.h"
#include "platform/ProgramFolder.h"
#include "platform/SdlFrontEnd.h"
#include "platform/XErrors.h"
#include "platform/program/LibrarySound.h"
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

}  // namespace

int main(int, char**) {
  // One heap for both threads: what the picture worker frees goes back to the common pool.
  mallopt(M_ARENA_MAX, 1);
  // Drawing into the window surface keeps the program small: no GPU renderer is loaded.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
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
    SDL_DisplayMode screen{};
    if (SDL_GetDesktopDisplayMode(0, &screen) != 0) {
      std::fprintf(stderr, "zandrevo: no display to show the game on (%s)\n", SDL_GetError());
      status = 1;
    } else if (SDL_BITSPERPIXEL(screen.format) < 16) {
      std::fprintf(stderr,
                   "zandrevo: the display's colours cannot be drawn in (%s); 16 bits per pixel or more needed\n",
                   SDL_GetPixelFormatName(screen.format));
      status = 1;
    } else {
      tk::SteadyClock clock;
      tk::ModalErrorBox errors(std::cerr);
      plat::FontBook fonts;
      plat::EmbeddedPictures pictures;
      const plat::ScreenScale scale = plat::ScreenScale::forScreen(screen.w, screen.h);
      fonts.setScale(scale);
      plat::ScaledPictures scaled(scale);
      pictures("Icon");
      std::future<void> preparing = plat::preparePictures(pictures, scaled);
      plat::LibrarySound sound(plat::programFolder());
      tk::MersenneRandom random;
      app::Program program({clock, errors, sound, random, [&](std::string_view slot) { return pictures(slot); }, {}});
      program.application().screenSize = scale.logicalSize({screen.w, screen.h});
      program.application().setTextMetrics(fonts);
      plat::SdlFrontEnd frontEnd(program.application(), fonts, scaled, {screen.w, screen.h}, pictures("Icon"));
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
      if (environmentSet("ZANDREVO_REPORT_FIRST_FRAME"))
        std::fprintf(stderr, "pictures resized when drawn: %zu\n", scaled.resizedWhenDrawn());
    }
  }
  // The windows, fonts and sound are gone by now. SDL's X11 shut-down puts back the X library's
  // default error handler before it closes its second display connection, where a late error
  // for a wake-up message sent to a window just destroyed would end the process with status 1;
  // the display connections close with the process instead.
  if (!x11) SDL_Quit();
  return status;
}
