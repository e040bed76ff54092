// Paints the error box the game shows for a text, off screen with the game's own painter and
// fonts, and saves it as a PNG: the picture the real-window test looks for on the screen.
// Usage: render_error_box OUTPUT.png CAPTION TEXT
#include <cstdio>

#include "platform/fontconfig/FontconfigFiles.h"
#include "render/Bitmap.h"
#include "render/FreeTypeGlyphs.h"
#include "render/Painter.h"
#include "render/PngFile.h"
#include "render/ScaledText.h"
#include "tests/support/RecordedErrorBox.h"
#include "toolkit/Application.h"
#include "toolkit/ErrorBoxForm.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s OUTPUT.png CAPTION TEXT\n", argv[0]);
    return 2;
  }
  render::FreeTypeGlyphs glyphs(plat::fontFilesFor);
  const render::ScaledText fonts(glyphs);
  tk::VirtualClock clock;
  testing_support::RecordedErrorBox errors;
  tk::Application app(clock, errors);
  app.setTextMetrics(fonts);
  const tk::ErrorBoxForm box(app, argv[2], argv[3]);
  render::Bitmap screen(box.width(), box.height());
  render::Painter painter(fonts);
  painter.paint(box, screen.view(), {0, 0, box.width(), box.height()});
  if (!render::savePng(screen.view(), argv[1])) {
    std::fprintf(stderr, "cannot write %s\n", argv[1]);
    return 1;
  }
  std::printf("%dx%d\n", box.width(), box.height());
  return 0;
}
