/*
 * Checks how requested font faces are resolved to installed files and that text can be measured
 * and drawn with them. It uses real font files, so the outcome depends on the fonts that the
 * machine running it offers.
 */
#include <gtest/gtest.h>

#include "platform/FontBook.h"

namespace {

// Every face the windows name, and one no machine has, give text of some size and a picture of it.
TEST(Fonts, EveryFaceFindsANearInstalledOneAndDrawsText) {
  plat::FontBook fonts;
  for (const char* face : {"MS Sans Serif", "Comic Sans MS", "Brush Script", "Courier", "No Such Face At All"}) {
    for (bool bold : {false, true}) {
      const tk::Font font{face, 16, bold, false, tk::colors::white};
      EXPECT_FALSE(fonts.fileFor(font).empty()) << face;
      const tk::Point size = fonts.measure(font, "Player One");
      EXPECT_GT(size.x, 40) << face;
      EXPECT_GE(size.y, 12) << face;
      SDL_Surface* text = fonts.text(font, "Player One");
      ASSERT_NE(text, nullptr) << face;
      // Layout relies on the measured width, so it must equal the width of the drawn picture.
      EXPECT_EQ(text->w, size.x) << face;
    }
  }
}

TEST(Fonts, TheNamedFacesMapToTheFreeFacesCloseToThem) {
  plat::FontBook fonts;
  struct Case {
    const char* face;
    const char* file;
  } cases[] = {{"MS Sans Serif", "LiberationSans"},
               {"Comic Sans MS", "ComicNeue"},
               {"Courier", "LiberationMono"},
               {"Brush Script", "DancingScript"}};
  // Just a part of the file's path is compared, so its folder, style suffix and extension may
  // differ.
  for (const Case& c : cases)
    EXPECT_NE(fonts.fileFor({c.face, 12, false, false}).find(c.file), std::string::npos) << c.face;
}

}  // namespace
