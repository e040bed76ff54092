// The real main window painted at a scale factor of the screen with the game's own pictures and
// fonts: cards fill their scaled slots, bevels are round(f) pixels wide, text is drawn at its
// scaled size by the glyphs, and nothing is resized while the game is painted.
#include <gtest/gtest.h>

#include <cstring>

#include "render/Damage.h"
#include "render/DeviceRects.h"
#include "render/ScaledPictures.h"
#include "tests/render/KeptScreens.h"
#include "tests/render/ScaledProgram.h"

namespace {

using render::ScreenScale;
using testing_support::ProgramHarness;

struct Screen {
  int width, height;
};

class ScaledRender : public ::testing::TestWithParam<Screen>, protected testing_support::ScaledProgram {
 protected:
  ScaledRender() : ScaledProgram(GetParam().width, GetParam().height, 5) {}

  const Screen screen = GetParam();
  render::Bitmap surface{screen.width, screen.height};

  void TearDown() override {
    testing_support::keepScreen(surface.view(), "scaled-" + testing_support::currentTestName());
  }
  void render() { painter->paint(h.main(), surface.view(), {0, 0, screen.width, screen.height}); }
  static std::uint32_t at(const render::Bitmap& b, int x, int y) { return b.at(x, y) & 0xffffff; }
  std::uint32_t at(int x, int y) { return at(surface, x, y); }
  tk::Rect device(const tk::Control& c) { return render::toDevice(scale, c.windowRect()); }
  // Pixels of `area` on screen that differ from `picture` drawn with its top-left corner there.
  int differences(const tk::Image& picture, const tk::Rect& area) {
    int bad = 0;
    for (int y = 0; y < area.h; ++y)
      for (int x = 0; x < area.w; ++x)
        if (at(area.x + x, area.y + y) != (picture.pixel(x, y) & 0xffffff)) ++bad;
    return bad;
  }
  // The picture of `slot` as the game resizes it: from its twice-size version where it grows.
  tk::ImageRef resized(std::string_view slot, int width, int height, int insideLines = 0) {
    const int w = scale.deviceLengthInside(width, insideLines), ht = scale.deviceLengthInside(height, insideLines);
    const tk::ImageRef one = pictures(slot), two = pictures(std::string(slot) + "@2x");
    const bool grows = w > one->width || ht > one->height;
    return render::ScaledPictures::resized(grows && two ? *two : *one, w, ht, false);
  }
  static constexpr std::uint32_t light = 0xffffff, dark = 0x808080;
};

TEST_P(ScaledRender, AFaceDownCardCoversExactlyItsScaledSlot) {
  h.startGame(1, 2);
  render();
  const tk::Rect slot = device(*h.ui().cardPanel[28]);  // made last, so it lies on top
  ASSERT_EQ(slot.w, scale.toDevice(h.ui().cardPanel[28]->windowRect().right()) - slot.x);
  EXPECT_EQ(differences(*resized("Back", 200, 120), slot), 0);
  // Right of the card and below it the board shows, not the card's edge.
  int sameRight = 0, sameBelow = 0;
  for (int y = slot.y; y < slot.bottom(); ++y) sameRight += at(slot.right(), y) == at(slot.right() - 1, y);
  for (int x = slot.x; x < slot.right(); ++x) sameBelow += at(x, slot.bottom()) == at(x, slot.bottom() - 1);
  EXPECT_LT(sameRight, slot.h / 2);
  EXPECT_LT(sameBelow, slot.w / 2);
}

TEST_P(ScaledRender, ATurnedCardHasBevelsRoundFWideAndItsFaceWithin) {
  h.startGame(1, 2);
  h.clickCard(28);
  render();
  const tk::Rect r = device(*h.ui().cardPanel[28]);
  const int line = scale.lineWidth();
  for (int i = 0; i < line; ++i) {
    EXPECT_EQ(at(r.x + i, r.y + r.h / 2), light) << "outer raised: light left, " << i;
    EXPECT_EQ(at(r.x + r.w / 2, r.y + i), light) << "outer raised: light top, " << i;
    EXPECT_EQ(at(r.right() - 1 - i, r.y + r.h / 2), dark) << "outer raised: dark right, " << i;
    EXPECT_EQ(at(r.x + r.w / 2, r.bottom() - 1 - i), dark) << "outer raised: dark bottom, " << i;
    EXPECT_EQ(at(r.x + line + i, r.y + r.h / 2), dark) << "inner lowered: dark left, " << i;
    EXPECT_EQ(at(r.right() - 1 - line - i, r.y + r.h / 2), light) << "inner lowered: light right, " << i;
  }
  const tk::Rect face = r.inset(2 * line);
  const auto value = h.state().CardValue[28];
  const std::string slot = h.state().FaceTable[value].picture->name();
  EXPECT_EQ(differences(*resized(slot, 200, 120, 2), face), 0) << slot;
}

// The game-description line, drawn directly by the glyphs at round(13 f) pixels, must match the
// screen pixel for pixel; the 13-pixel text enlarged as a picture does not.
TEST_P(ScaledRender, TextIsDrawnAtItsScaledSizeNotEnlarged) {
  h.startGame(1, 2);
  render();
  const tk::Panel& line = *h.ui().Paneltext;
  ASSERT_FALSE(line.caption().empty());
  const tk::Rect area = device(line);
  const render::ScaledText direct(glyphs);  // at scale 1: sizes are device pixels
  tk::Font font = line.font();
  const int designHeight = font.height;
  font.height = scale.fontHeight(designHeight);
  const tk::Point size = direct.deviceMeasure(font, line.caption());
  ASSERT_GT(size.x, 0);
  const auto differing = [&](const render::Bitmap& expected) {
    int bad = 0;
    for (int y = 0; y < area.h; ++y)
      for (int x = 0; x < area.w; ++x) bad += at(expected, x, y) != at(area.x + x, area.y + y);
    return bad;
  };
  render::Bitmap expected(area.w, area.h, 0xff000000);
  direct.draw(font, line.caption(), expected.view(), {(area.w - size.x) / 2, (area.h - size.y) / 2},
              expected.view().bounds());
  EXPECT_EQ(differing(expected), 0);
  font.height = designHeight;
  const tk::Point small = direct.deviceMeasure(font, line.caption());
  render::Bitmap text(small.x, small.y, 0xff000000);
  direct.draw(font, line.caption(), text.view(), {0, 0}, text.view().bounds());
  const tk::Point enlarged{scale.deviceLength(small.x), scale.deviceLength(small.y)};
  render::Bitmap picture(area.w, area.h, 0xff000000);
  const tk::Point at{(area.w - enlarged.x) / 2, (area.h - enlarged.y) / 2};
  for (int y = 0; y < enlarged.y; ++y)
    for (int x = 0; x < enlarged.x; ++x)
      if (at.x + x >= 0 && at.x + x < area.w && at.y + y >= 0 && at.y + y < area.h)
        picture.view().at(at.x + x, at.y + y) = text.at(x * small.x / enlarged.x, y * small.y / enlarged.y);
  EXPECT_GT(differing(picture), 100) << "the check tells an enlarged picture of the text from real text";
}

// Every picture the title screen, its animations, the board and a turned card show was foreseen:
// resized beforehand, as the program does while the splash shows, or, for a face, when first
// shown at a size foreseen for it.
TEST_P(ScaledRender, NothingIsResizedWhileTheGameIsDrawn) {
  render();
  for (int step = 0; step < 40; ++step) {
    h.advance(137);
    h.main().advanceAnimations(h.clock.nowMs());
    render();
  }
  h.startGame(1, 2);
  h.clickCard(28);
  render();
  EXPECT_EQ(scaled.resizedWhenDrawn(), 0u);
}

// The title screen's animations redraw only the device areas of what changed, and that leaves
// the screen exactly as a whole new frame would.
TEST_P(ScaledRender, RedrawingWhatChangedEqualsAWholeFrame) {
  render();
  h.main().takeDirty();
  render::Bitmap whole(screen.width, screen.height);
  int changedFrames = 0;
  for (int step = 0; step < 60; ++step) {
    h.advance(50);
    h.main().advanceAnimations(h.clock.nowMs());
    const std::vector<tk::Rect> dirty = h.main().takeDirty();
    std::int64_t area = 0;
    for (const tk::Rect& r : dirty) {
      const tk::Rect d = render::deviceArea(scale, r).intersect({0, 0, screen.width, screen.height});
      painter->paint(h.main(), surface.view(), d);
      area += std::int64_t{d.w} * d.h;
    }
    changedFrames += !dirty.empty();
    EXPECT_LT(area, std::int64_t{screen.width} * screen.height / 4) << "step " << step;
    painter->paint(h.main(), whole.view(), {0, 0, screen.width, screen.height});
    ASSERT_EQ(whole.pixels(), surface.pixels()) << "step " << step;
  }
  EXPECT_GT(changedFrames, 30);
}

INSTANTIATE_TEST_SUITE_P(Screens, ScaledRender, ::testing::Values(Screen{2048, 1536}, Screen{1920, 1080}),
                         [](const auto& info) {
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
