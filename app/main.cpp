// Zandrevo: a full-screen memory card game.
#include <SDL.h>

#include <fontconfig/fontconfig.h>
#include <malloc.h>

#include <cstdio>
#include <future>

#include "app/LibrarySound.h"
#include "app/Program.h"
#include "platform/EmbeddedPictures.h"
#include "platform/ErrorBoxes.h"
#include "platform/FontBook.h"
#include "platform/SdlFrontEnd.h"
#include "toolkit/Clock.h"
#include "toolkit/Random.h"

int main(int, char**) {
  // One heap for both threads: what the picture worker frees goes back to the common pool.
  mallopt(M_ARENA_MAX, 1);
  // Drawing into the window surface keeps the program small: no GPU renderer is loaded.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "zandrevo: no display to show the game on (%s)\n", SDL_GetError());
    return 1;
  }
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
      // The pictures and the font configuration are read while the splash window shows.
      pictures("Splash");
      pictures("Icon");
      std::future<void> preparing = std::async(std::launch::async, [&pictures] {
        FcInit();
        pictures.decodeAll();
      });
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
  SDL_Quit();
  return status;
}
