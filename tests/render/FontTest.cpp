/*
 * Checks that text can be measured and drawn with the fonts installed on the machine, so the
 * results depend on what is installed there. FreeTypeGlyphs is handed a function that names the
 * font files for a tk::Font, and ScaledText measures and draws through those glyphs. The tests use
 * plat::fontFilesFor, alone or behind the glyphs, except the last, which passes in a lookup of its
 * own.
 */
#include <gtest/gtest.h>

#include "platform/fontconfig/FontconfigFiles.h"
#include "render/FreeTypeGlyphs.h"
#include "render/ScaledText.h"

namespace {

// Every face the windows name, and one no machine has, give text of some size and ink of it.
TEST(Fonts, EveryFaceFindsANearInstalledOneAndDrawsText) {
  render::FreeTypeGlyphs glyphs(plat::fontFilesFor);
  const render::ScaledText fonts(glyphs);
  for (const char* face : {"MS Sans Serif", "Comic Sans MS", "Brush Script", "Courier", "No Such Face At All"}) {
    for (bool bold : {false, true}) {
      const tk::Font font{face, 16, bold, false, tk::colors::white};
      EXPECT_FALSE(plat::fontFilesFor(font).empty()) << face;
      const tk::Point size = fonts.measure(font, "Player One");
      EXPECT_GT(size.x, 40) << face;
      EXPECT_GE(size.y, 12) << face;
      render::Bitmap text(size.x, size.y, 0xff000000);
      fonts.draw(font, "Player One", text.view(), {0, 0}, text.view().bounds());
      // These start values fail both checks below if no pixel is drawn. At the end right is one
      // past the last inked column, so it can equal size.x.
      int left = size.x, right = 0;
      for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x)
          if (text.at(x, y) != 0xff000000) left = std::min(left, x), right = std::max(right, x + 1);
      EXPECT_LT(left, 3) << face << ": the ink starts at the box's left";
      EXPECT_GT(right, size.x - 3) << face << ": and ends at its right";
    }
  }
}

TEST(Fonts, TheNamedFacesMapToTheFreeFacesCloseToThem) {
  struct Case {
    const char* face;
    const char* file;
  } cases[] = {{"MS Sans Serif", "LiberationSans"},
               {"Comic Sans MS", "ComicNeue"},
               {"Courier", "LiberationMono"},
               {"Brush Script", "DancingScript"}};
  // Only the first file offered is checked, and only for a part of its path, so its folder and
  // style may vary.
  for (const Case& c : cases)
    EXPECT_NE(plat::fontFilesFor({c.face, 12, false, false}).front().find(c.file), std::string::npos) << c.face;
}

// A font no file can be opened for is an error with the design's words, not missing text.
TEST(Fonts, AFontWithNoFileSaysSo) {
  render::FreeTypeGlyphs glyphs([](const tk::Font&) { return std::vector<std::string>{"/no/such/font.ttf"}; });
  const render::ScaledText fonts(glyphs);
  try {
    // The error has to come from measuring, as the glyphs and fonts are built outside the try.
    fonts.measure({"MS Sans Serif", 11}, "x");
    FAIL() << "measured text with no font";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "No font could be opened for MS Sans Serif");
  }
}

}  // namespace
