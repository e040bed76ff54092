// Zandrevo: a full-screen memory card game.
#include <SDL.h>
#include <malloc.h>

#include <cstdio>
#include <cstdlib>
#include <future>
#include <string>

#include "app/LibrarySound.h"
#include "app/Program.h"
#include "platform/EmbeddedPictures.h"
#include "platform/ErrorBoxes.h"
#include "platform/FontBook.h"
#include "platform/SdlFrontEnd.h"
#include "platform/XErrors.h"
#include "toolkit/Clock.h"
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
    } else {
      tk::SteadyClock clock;
      plat::SdlErrorBox errors;
      plat::FontBook fonts;
      plat::EmbeddedPictures pictures;
      // The pictures are decoded while the splash window shows. Fontconfig stays on this thread:
      // it sets itself up at the first font lookup, and the worker never touches it.
      pictures("Splash");
      pictures("Icon");
      std::future<void> preparing = std::async(std::launch::async, [&pictures] { pictures.decodeAll(); });
      app::LibrarySound sound;
      tk::MersenneRandom random;
      app::Program program({clock, errors, sound, random, [&](std::string_view slot) { return pictures(slot); }, {}});
      program.application().screenSize = {screen.w, screen.h};
      program.application().setTextMetrics(fonts);
      plat::SdlFrontEnd frontEnd(program.application(), fonts, errors, pictures("Icon"));
      frontEnd.run();
      preparing.wait();
    }
  }
  // The windows, fonts and sound are gone by now. SDL's X11 shut-down puts back the X library's
  // default error handler before it closes its second display connection, where a late error
  // for a wake-up message sent to a window just destroyed would end the process with status 1;
  // the display connections close with the process instead.
  if (!x11) SDL_Quit();
  return status;
}
