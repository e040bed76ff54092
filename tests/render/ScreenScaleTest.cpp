// The scale rule on the screens players have, the layout on the size it gives, and clicks on
// device pixels finding the controls the layout puts there.
#include <gtest/gtest.h>

#include "render/DeviceRects.h"
#include "render/ScreenScale.h"
#include "tests/support/ProgramHarness.h"

namespace {

using render::ScreenScale;
using testing_support::ProgramHarness;

struct ScreenCase {
  int width, height;
  double factor;
  tk::Point logical;
  int lineWidth;
};

const ScreenCase screens[] = {
    {800, 600, 0.78125, {1024, 768}, 1},   {1024, 768, 1, {1024, 768}, 1},
    {1280, 800, 1, {1280, 800}, 1},        {1366, 768, 1, {1366, 768}, 1},
    {1920, 1080, 1.40625, {1365, 768}, 1}, {2560, 1440, 1.875, {1365, 768}, 2},
    {3840, 2160, 2.8125, {1365, 768}, 3},  {2048, 1536, 2, {1024, 768}, 2},
    {1279, 959, 1, {1279, 959}, 1},  // just below 1.25: not worth softer pictures
    {1280, 960, 1.25, {1024, 768}, 1},     {1600, 1200, 1.5625, {1024, 768}, 2},
};

TEST(ScreenScale, FactorAndDesignSizeOfEachScreen) {
  for (const ScreenCase& c : screens) {
    const ScreenScale s = ScreenScale::forScreen(c.width, c.height);
    const std::string name = std::to_string(c.width) + "x" + std::to_string(c.height);
    EXPECT_DOUBLE_EQ(s.factor(), c.factor) << name;
    EXPECT_EQ(s.logicalSize({c.width, c.height}), c.logical) << name;
    EXPECT_EQ(s.lineWidth(), c.lineWidth) << name;
    // The design size maps back onto the whole screen, give or take the pixels of one design pixel.
    EXPECT_LE(s.toDevice(c.logical.x), c.width) << name;
    EXPECT_GT(s.toDevice(c.logical.x) + s.deviceLength(1), c.width - 1) << name;
  }
}

TEST(ScreenScale, EdgesTileAndDevicePixelsMapBackIntoTheirDesignPixel) {
  for (const ScreenCase& c : screens) {
    const ScreenScale s = ScreenScale::forScreen(c.width, c.height);
    for (int x = -250; x < 1400; ++x) {
      const int first = s.toDevice(x), next = s.toDevice(x + 1);
      ASSERT_LE(first, next) << c.width << " at " << x;
      for (int d = first; d < next; ++d) ASSERT_EQ(s.toLogical(d), x) << c.width << " device " << d;
      ASSERT_LE(next - first, s.deviceLength(1));
    }
  }
}

// The layout on the design size: centred there, and every panel on the screen.
TEST(ScreenScale, ThePlacementTableRunsOnTheDesignSize) {
  struct Case {
    int width, height;
    tk::Point newPanel;
  } cases[] = {{800, 600, {12, 128}}, {1920, 1080, {182, 128}}, {3840, 2160, {182, 128}}, {1366, 768, {183, 128}}};
  for (const Case& c : cases) {
    const ScreenScale s = ScreenScale::forScreen(c.width, c.height);
    const tk::Point size = s.logicalSize({c.width, c.height});
    ProgramHarness h(1, size.x, size.y);
    h.startToTitle();
    EXPECT_EQ((tk::Point{h.main().width(), h.main().height()}), size);
    EXPECT_EQ((tk::Point{h.ui().NewPanel->left(), h.ui().NewPanel->top()}), c.newPanel) << c.width;
    h.startGame(1, 2);
    // Once a game runs, its menu picture and the score panel lie whole on the screen.
    for (const char* name : {"Imagemenu", "PanelError", "Imagequit"}) {
      const tk::Rect device = render::toDevice(s, h.main().find(name)->windowRect());
      EXPECT_EQ(device.intersect({0, 0, c.width, c.height}), device) << name << " at " << c.width;
    }
  }
}

// A click on the outermost device pixels of a face-down card turns that card; one pixel beyond
// goes elsewhere.
TEST(ScreenScale, AClickOnACardsEdgePixelGoesToThatCard) {
  for (const tk::Point screen : {tk::Point{1920, 1080}, tk::Point{3840, 2160}, tk::Point{800, 600}}) {
    const ScreenScale s = ScreenScale::forScreen(screen.x, screen.y);
    const tk::Point size = s.logicalSize(screen);
    for (const bool farCorner : {false, true}) {
      ProgramHarness h(1, size.x, size.y);
      h.startToTitle();
      h.startGame(1, 2);
      const tk::Control& card = *h.ui().cardImage[28];  // the topmost card
      const tk::Rect d = render::toDevice(s, card.windowRect());
      const tk::Point edge = farCorner ? tk::Point{d.right() - 1, d.bottom() - 1} : tk::Point{d.x, d.y};
      const tk::Point beyond = farCorner ? tk::Point{d.right(), d.bottom()} : tk::Point{d.x - 1, d.y - 1};
      EXPECT_NE(h.main().controlAt(render::toLogical(s, beyond)), &card) << screen.x;
      h.clickAt(render::toLogical(s, edge));
      EXPECT_EQ(h.state().TurnPicks[1], 28) << screen.x << (farCorner ? " far corner" : " near corner");
    }
  }
}

}  // namespace
