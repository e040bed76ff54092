// A changed area is painted in parts, each from the topmost control that hides what lies beneath
// it: the parts tile the area exactly, and each point is painted from what shows there, so that a
// new screen paints its cards, backgrounds and panels once and skips what they cover.
#include <gtest/gtest.h>

#include <string>

#include "render/CoveredParts.h"
#include "render/DeviceRects.h"
#include "tests/render/ScaledProgram.h"

namespace {

class CoveredParts : public ::testing::TestWithParam<int>, protected testing_support::ScaledProgram {
 protected:
  CoveredParts() : ScaledProgram(GetParam(), GetParam() * 3 / 4, 3) {}

  tk::Rect window() const { return {0, 0, GetParam(), GetParam() * 3 / 4}; }
  std::vector<render::CoveredPart> parts(const tk::Rect& area) {
    return render::coveredParts(scale, h.main(), {window().w, window().h}, area);
  }
  // The name of the control a design point of the window is painted from; "" for the window.
  std::string coverAt(tk::Point p) {
    const tk::Point d{scale.toDevice(p.x), scale.toDevice(p.y)};
    std::string name = "(none)";
    for (const render::CoveredPart& part : parts(window()))
      if (part.area.contains(d)) name = part.cover ? part.cover->name() : "";
    return name;
  }
  tk::Point on(const tk::Control& c, int x, int y) { return {c.windowRect().x + x, c.windowRect().y + y}; }
};

TEST_P(CoveredParts, TileTheAreaWithoutOverlapping) {
  for (bool board : {false, true}) {
    if (board) h.startGame(1, 2);
    const tk::Rect area = window().inset(5);
    const std::vector<render::CoveredPart> all = parts(area);
    std::int64_t covered = 0;
    for (std::size_t i = 0; i < all.size(); ++i) {
      EXPECT_EQ(all[i].area.intersect(area), all[i].area);
      covered += std::int64_t{all[i].area.w} * all[i].area.h;
      for (std::size_t j = i + 1; j < all.size(); ++j)
        ASSERT_TRUE(all[i].area.intersect(all[j].area).empty()) << all[i].area << " and " << all[j].area;
    }
    EXPECT_EQ(covered, std::int64_t{area.w} * area.h) << (board ? "board" : "title");
  }
}

TEST_P(CoveredParts, EachPointIsPaintedFromWhatShowsThere) {
  const view::MainControls& ui = h.ui();
  // The title: the menu bar's picture and a mark over it, the title picture's white frame beneath
  // the noise (an animation, which hides nothing), and the black margin beside the screens.
  EXPECT_EQ(coverAt(on(*ui.Imagemeny, 600, 10)), "Imagemeny");
  EXPECT_EQ(coverAt(on(ui.picture("ImageOnePlayer"), 40, 10)), "ImageOnePlayer");
  EXPECT_EQ(coverAt(on(*ui.Imagenoise, 100, 60)), "Panelmove1");
  EXPECT_EQ(coverAt(on(*ui.NewPanel, 500, 545)), "NewPanel");  // below its 533-high picture
  EXPECT_EQ(coverAt({1, 300}), "");
  h.startGame(1, 2);
  // The board: the top card's picture where it lies over card 24, the background below the
  // cards and beneath the keyed menu picture, the board below its picture, and a turned card's
  // bevel outside its face.
  EXPECT_EQ(coverAt(on(*ui.cardPanel[28], 100, 100)), "Image28");
  EXPECT_EQ(coverAt(on(*ui.SpelPanel, 500, 520)), "Bakgrund2");
  EXPECT_EQ(coverAt(on(*ui.SpelPanel, 500, 535)), "SpelPanel");
  EXPECT_EQ(coverAt(on(*ui.Imagemenu, 40, 16)), "Bakgrund2");
  h.clickCard(27);
  EXPECT_EQ(coverAt(on(*ui.cardPanel[27], 100, 0)), "Panel27");
  EXPECT_EQ(coverAt(on(*ui.cardPanel[27], 100, 60)), "Image27");
}

INSTANTIATE_TEST_SUITE_P(Scales, CoveredParts, ::testing::Values(1024, 2048),
                         [](const auto& info) { return "width" + std::to_string(info.param); });

}  // namespace
