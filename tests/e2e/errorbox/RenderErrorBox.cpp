// Draws the error box the game shows for a text, off screen with the game's own renderer and
// fonts, and saves it as a PNG: the picture the real-window test looks for on the screen.
// Usage: render_error_box OUTPUT.png CAPTION TEXT
#include <SDL.h>

#include <cstdio>

#include "platform/FontBook.h"
#include "platform/PngFile.h"
#include "platform/SdlHandles.h"
#include "platform/SurfaceRenderer.h"
#include "tests/support/RecordedErrorBox.h"
#include "toolkit/Application.h"
#include "toolkit/ErrorBoxForm.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s OUTPUT.png CAPTION TEXT\n", argv[0]);
    return 2;
  }
  plat::FontBook fonts;
  tk::VirtualClock clock;
  testing_support::RecordedErrorBox errors;
  tk::Application app(clock, errors);
  app.setTextMetrics(fonts);
  const tk::ErrorBoxForm box(app, argv[2], argv[3]);
  plat::SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, box.width(), box.height(), 32, SDL_PIXELFORMAT_XRGB8888));
  if (!surface) {
    std::fprintf(stderr, "no surface: %s\n", SDL_GetError());
    return 1;
  }
  plat::SurfaceRenderer renderer(fonts);
  renderer.draw(box, surface.get(), {0, 0, box.width(), box.height()});
  if (!plat::savePng(surface.get(), argv[1])) {
    std::fprintf(stderr, "cannot write %s\n", argv[1]);
    return 1;
  }
  std::printf("%dx%d\n", box.width(), box.height());
  return 0;
}
