// The main window following a new screen size during a run: a new resolution, another monitor,
// a window the player resizes.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "app/Placement.h"
#include "tests/support/ProgramHarness.h"

namespace {

using testing_support::ProgramHarness;

// Goes through the program's own placement table, so a control added there is compared without a
// change here. Each row must name a control that the form has, as the result of find() is used at
// once.
std::map<std::string, tk::Point> placedControls(app::TForm1& form) {
  std::map<std::string, tk::Point> places;
  for (const app::PlacementRow& row : app::placementTable) {
    const tk::Control* c = form.find(std::string(row.control));
    places[std::string(row.control)] = {c->left(), c->top()};
  }
  return places;
}

// The points serve as sizes: x is the width and y the height.
struct SizeChange {
  tk::Point from, to;
};

class ScreenSizeChange : public ::testing::TestWithParam<SizeChange> {};

// Whatever size the run started at, every control of the placement lies where a start at the
// new size puts it.
TEST_P(ScreenSizeChange, PlacesEverythingAsAStartAtTheNewSizeWould) {
  const SizeChange c = GetParam();
  ProgramHarness changed(1, c.from.x, c.from.y);
  changed.startToTitle();
  changed.application().setScreenSize(c.to);
  // The fresh start is the reference, so no expected coordinates need to be written down.
  ProgramHarness fresh(1, c.to.x, c.to.y);
  fresh.startToTitle();

  EXPECT_EQ((tk::Point{changed.main().width(), changed.main().height()}), c.to);
  EXPECT_EQ(placedControls(changed.main()), placedControls(fresh.main()));
  EXPECT_EQ(changed.application().screenSize, c.to);
}

// The first two cases go both ways between the same sizes, one measure growing as the other
// shrinks. Odd sizes such as 819 have no whole half, so a layout moved by differences could end up
// a pixel off.
INSTANTIATE_TEST_SUITE_P(Sizes, ScreenSizeChange,
                         ::testing::Values(SizeChange{{1365, 768}, {1024, 819}}, SizeChange{{1024, 819}, {1365, 768}},
                                           SizeChange{{1024, 768}, {1706, 960}}, SizeChange{{1280, 800}, {800, 600}}),
                         [](const auto& info) {
                           const SizeChange& c = info.param;
                           return std::to_string(c.from.x) + "x" + std::to_string(c.from.y) + "to" +
                                  std::to_string(c.to.x) + "x" + std::to_string(c.to.y);
                         });

TEST(ScreenSizeChange, AGameGoesOnWithTheBoardLaidOutForTheNewSize) {
  ProgramHarness h(7, 1365, 768);
  h.startToTitle();
  h.startGame(1, 2);
  h.clickCard(5);
  // A copy, so the later comparisons are with the state before the resize. It holds a turn with
  // one card picked.
  const game::GameState before = h.state();
  ASSERT_EQ(before.TurnPicks[1], 5);
  int resizes = 0;
  // The counting handler must call the program's own, which lays out the board.
  const auto handler = h.main().onResize;
  h.main().onResize = [&] {
    ++resizes;
    handler();
  };

  h.application().setScreenSize({1024, 819});
  EXPECT_EQ(resizes, 1);
  // The centre is 512, 409, as 819 / 2 drops the half. SpelPanel lies at 512 - 500 = 12 and 409 -
  // 256 = 153, New at 512 + 438 = 950 and 409 - 249 = 160.
  EXPECT_EQ((tk::Point{h.ui().SpelPanel->left(), h.ui().SpelPanel->top()}), (tk::Point{12, 153}));
  EXPECT_EQ((tk::Point{h.ui().New->left(), h.ui().New->top()}), (tk::Point{950, 160}));
  EXPECT_EQ(h.state().CardValue, before.CardValue);
  EXPECT_EQ(h.state().TurnPicks, before.TurnPicks);
  EXPECT_EQ(h.state().OnBoard, before.OnBoard);
  EXPECT_EQ(h.ui().cardImage[5]->image(), h.state().FaceTable[h.state().CardValue[5]].picture->image())
      << "the turned card stays turned";

  // The same size again is no change; the board's menu picture answers at its new place.
  h.application().setScreenSize({1024, 819});
  EXPECT_EQ(resizes, 1);
  h.advance(2000);
  h.clickControl(*h.ui().Imagemenu);
  EXPECT_TRUE(h.ui().NewPanel->isShown()) << "Menu leads back to the title screen";
}

TEST(ScreenSizeChange, AHiddenWindowTakesTheNewSizeWhenShown) {
  ProgramHarness h(1, 1920, 1080);
  h.program->start();
  // Only the splash is up at this point. The main window appears at 1000 and must take this size,
  // not the one the run started with.
  h.application().setScreenSize({1024, 819});
  EXPECT_EQ(h.program->splash().position(),
            (tk::Point{(1024 - h.program->splash().width()) / 2, (819 - h.program->splash().height()) / 2}));
  h.advance(1000);
  EXPECT_EQ((tk::Point{h.main().width(), h.main().height()}), (tk::Point{1024, 819}));
}

}  // namespace
