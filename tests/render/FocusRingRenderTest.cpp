// The keyboard's focus ring as the player sees it, at f = 1 and f = 1.40625: five lines of
// round(f) pixels each just outside the card (dark, three light, dark), over the cards above it
// but beneath the high-score panel, and nothing else of the screen changed: not the card's back
// or face inside it. Moving it redraws exactly what a whole new frame would.
#include <gtest/gtest.h>

#include <algorithm>

#include "render/Damage.h"
#include "render/DeviceRects.h"
#include "tests/render/KeptScreens.h"
#include "tests/render/ScaledProgram.h"
#include "toolkit/FocusRing.h"
#include "toolkit/Keys.h"

namespace {

struct Screen {
  int width, height;
};

class FocusRingRender : public ::testing::TestWithParam<Screen>, protected testing_support::ScaledProgram {
 protected:
  FocusRingRender() : ScaledProgram(GetParam().width, GetParam().height, 5) {}

  const Screen screen = GetParam();
  render::Bitmap withRing{screen.width, screen.height}, withoutRing{screen.width, screen.height};

  void TearDown() override {
    testing_support::keepScreen(withRing.view(), "ring-" + testing_support::currentTestName());
  }
  void renderInto(render::Bitmap& b) { painter->paint(h.main(), b.view(), {0, 0, screen.width, screen.height}); }
  static std::uint32_t at(const render::Bitmap& b, int x, int y) { return b.at(x, y) & 0xffffff; }
  static std::uint32_t rgb(tk::Color c) { return (std::uint32_t{c.r} << 16) | (c.g << 8) | c.b; }
  void key(int k) { h.application().keyDown(h.main(), k); }
  // The screen with the ring on card p, and the same screen once the pointer has moved it away.
  void renderBothWays(int p) {
    h.main().keyboard().focusOn(*h.ui().cardImage[p]);
    ASSERT_EQ(h.main().focusRing(), h.ui().cardPanel[p]);
    renderInto(withRing);
    h.application().pointerMoved(h.main());
    ASSERT_EQ(h.main().focusRing(), nullptr);
    renderInto(withoutRing);
  }
  // Every pixel: within five lines outside the card the ring's stripe (where no panel above the
  // board covers it), everywhere else what the screen shows without the ring.
  int wrongPixels(int p, const tk::Control* above = nullptr) {
    const tk::Rect card = render::toDevice(scale, h.ui().cardPanel[p]->windowRect());
    const tk::Rect cover = above && above->isShown() ? render::toDevice(scale, above->windowRect()) : tk::Rect{};
    const int line = scale.lineWidth(), lines = static_cast<int>(tk::focusring::stripes.size());
    int wrong = 0, ring = 0;
    for (int y = 0; y < screen.height; ++y)
      for (int x = 0; x < screen.width; ++x) {
        const int out = std::max({card.x - x, x - (card.right() - 1), card.y - y, y - (card.bottom() - 1)});
        std::uint32_t want = at(withoutRing, x, y);
        if (out >= 1 && out <= lines * line && !cover.contains({x, y})) {
          want = rgb(tk::focusring::stripes[lines - 1 - (out - 1) / line]);
          ++ring;
        }
        wrong += at(withRing, x, y) != want;
      }
    EXPECT_GT(ring, 2 * (card.w + card.h) * lines * line / 2) << "most of the ring shows";
    return wrong;
  }
};

TEST_P(FocusRingRender, OnABackAndOnAFaceTheRingLiesOutsideTheCard) {
  h.startGame(1, 2);
  renderBothWays(28);  // the top card, face down
  EXPECT_EQ(wrongPixels(28), 0);
  key(tk::keys::Space);  // the ring comes back after the pointer took it away
  key(tk::keys::Space);  // and the card turns: the ring stays, around its face
  ASSERT_EQ(h.state().TurnPicks[1], 28);
  renderBothWays(28);
  EXPECT_EQ(wrongPixels(28), 0);
}

TEST_P(FocusRingRender, TheRingLiesOverTheCardsAboveButBeneathThePanelAboveTheBoard) {
  h.clickControl(*h.ui().Imagehigh);  // the high-score panel stays open over the board
  h.startGame(1, 2);
  renderBothWays(1);  // low in the stack, and partly under the panel
  EXPECT_EQ(wrongPixels(1, h.ui().HighPanel), 0);
}

TEST_P(FocusRingRender, MovingTheRingRedrawsWhatAWholeFrameWould) {
  h.startGame(1, 2);
  render::Bitmap& shown = withRing;  // what the screen shows, kept up to date frame by frame
  render::Bitmap& whole = withoutRing;
  render::Damage damage;
  renderInto(shown);
  h.main().takeDirty();
  const auto frameEqualsAWholeOne = [&] {
    damage.redraw(*painter, h.main(), shown.view(), false);
    renderInto(whole);
    return shown.pixels() == whole.pixels();
  };
  for (int step = 0; step < 10; ++step) {
    key(step % 4 == 3 ? tk::keys::Enter : step % 2 ? tk::keys::Right : tk::keys::Tab);
    if (step == 8) h.application().pointerMoved(h.main());
    ASSERT_TRUE(frameEqualsAWholeOne()) << "step " << step;
  }
  // A set found with the ring on its last card: the card leaves the board, and its ring with it.
  h.advance(2000);
  for (int p : h.positionsOf(1)) {
    h.main().keyboard().focusOn(*h.ui().cardImage[p]);
    key(tk::keys::Enter);
  }
  h.advance(2000);
  ASSERT_FALSE(h.ui().cardPanel[h.positionsOf(1)[1]]->visible());
  EXPECT_TRUE(frameEqualsAWholeOne()) << "after the set left";
}

INSTANTIATE_TEST_SUITE_P(Screens, FocusRingRender, ::testing::Values(Screen{1024, 768}, Screen{1920, 1080}),
                         [](const auto& info) {
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
