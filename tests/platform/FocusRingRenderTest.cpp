// The keyboard's focus ring as the player sees it, at f = 1 and f = 1.40625: five lines of
// round(f) pixels each just outside the card (dark, three light, dark), over the cards above it
// but beneath the high-score panel, and nothing else of the screen changed: not the card's back
// or face inside it. Moving it redraws exactly what a whole new frame would.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "platform/DeviceRects.h"
#include "platform/PngFile.h"
#include "tests/platform/ScaledProgram.h"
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
  plat::SurfacePtr withRing = newSurface(), withoutRing = newSurface();

  plat::SurfacePtr newSurface() const {
    return plat::SurfacePtr(
        SDL_CreateRGBSurfaceWithFormat(0, screen.width, screen.height, 32, SDL_PIXELFORMAT_XRGB8888));
  }
  void TearDown() override {
    if (HasFailure() || std::getenv("ZANDREVO_KEEP_SCREENS")) {
      std::filesystem::create_directories("test-artifacts");
      const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
      std::string name = std::string("test-artifacts/ring-") + info->name() + ".png";
      std::replace(name.begin() + 15, name.end(), '/', '-');
      plat::savePng(withRing.get(), name);
    }
  }
  void renderInto(SDL_Surface* s) { renderer->draw(h.main(), s, {0, 0, screen.width, screen.height}); }
  static std::uint32_t at(const SDL_Surface* s, int x, int y) {
    std::uint32_t px;
    std::memcpy(&px, static_cast<const std::uint8_t*>(s->pixels) + static_cast<std::size_t>(y) * s->pitch + x * 4, 4);
    return px & 0xffffff;
  }
  static std::uint32_t rgb(tk::Color c) { return (std::uint32_t{c.r} << 16) | (c.g << 8) | c.b; }
  void key(int k) { h.application().keyDown(h.main(), k); }
  // The screen with the ring on card p, and the same screen once the pointer has moved it away.
  void renderBothWays(int p) {
    h.main().keyboard().focusOn(*h.ui().cardImage[p]);
    ASSERT_EQ(h.main().focusRing(), h.ui().cardPanel[p]);
    renderInto(withRing.get());
    h.application().pointerMoved(h.main());
    ASSERT_EQ(h.main().focusRing(), nullptr);
    renderInto(withoutRing.get());
  }
  // Every pixel: within five lines outside the card the ring's stripe (where no panel above the
  // board covers it), everywhere else what the screen shows without the ring.
  int wrongPixels(int p, const tk::Control* above = nullptr) {
    const tk::Rect card = plat::toDevice(scale, h.ui().cardPanel[p]->windowRect());
    const tk::Rect cover = above && above->isShown() ? plat::toDevice(scale, above->windowRect()) : tk::Rect{};
    const int line = scale.lineWidth(), lines = static_cast<int>(tk::focusring::stripes.size());
    int wrong = 0, ring = 0;
    for (int y = 0; y < screen.height; ++y)
      for (int x = 0; x < screen.width; ++x) {
        const int out = std::max({card.x - x, x - (card.right() - 1), card.y - y, y - (card.bottom() - 1)});
        std::uint32_t want = at(withoutRing.get(), x, y);
        if (out >= 1 && out <= lines * line && !cover.contains({x, y})) {
          want = rgb(tk::focusring::stripes[lines - 1 - (out - 1) / line]);
          ++ring;
        }
        wrong += at(withRing.get(), x, y) != want;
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
  plat::SurfacePtr& redrawn = withRing;
  plat::SurfacePtr whole = newSurface();
  renderInto(redrawn.get());
  h.main().takeDirty();
  const auto redrawAndCompare = [&] {
    for (const tk::Rect& r : h.main().takeDirty())
      renderer->draw(h.main(), redrawn.get(), renderer->deviceArea(r).intersect({0, 0, screen.width, screen.height}));
    renderInto(whole.get());
    return std::memcmp(redrawn->pixels, whole->pixels, static_cast<std::size_t>(whole->pitch) * screen.height) == 0;
  };
  for (int step = 0; step < 10; ++step) {
    key(step % 4 == 3 ? tk::keys::Enter : step % 2 ? tk::keys::Right : tk::keys::Tab);
    if (step == 8) h.application().pointerMoved(h.main());
    ASSERT_TRUE(redrawAndCompare()) << "step " << step;
  }
  // A set found with the ring on its last card: the card leaves the board, and its ring with it.
  h.advance(2000);
  for (int p : h.positionsOf(1)) {
    h.main().keyboard().focusOn(*h.ui().cardImage[p]);
    key(tk::keys::Enter);
  }
  h.advance(2000);
  ASSERT_FALSE(h.ui().cardPanel[h.positionsOf(1)[1]]->visible());
  EXPECT_TRUE(redrawAndCompare()) << "after the set left";
}

INSTANTIATE_TEST_SUITE_P(Screens, FocusRingRender, ::testing::Values(Screen{1024, 768}, Screen{1920, 1080}),
                         [](const auto& info) {
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
