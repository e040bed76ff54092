// The screen the game keeps up to date by drawing only what changed and sending only the pixels
// that differ must always equal a whole redraw of the window: through the title animation, the
// turning and stacking of overlapping cards, and the screen changes, at the design scale and
// scaled. A change lost beneath a panel it does not lie under, or a trimmed send that drops
// changed pixels, shows here as differing pixels.
#include <gtest/gtest.h>

#include "render/Damage.h"
#include "tests/render/KeptScreens.h"
#include "tests/render/ScaledProgram.h"

namespace {

struct Screen {
  int width, height;
};

class ChangedDrawing : public ::testing::TestWithParam<Screen>, protected testing_support::ScaledProgram {
 protected:
  ChangedDrawing() : ScaledProgram(GetParam().width, GetParam().height, 7) {}

  const Screen size = GetParam();
  render::Damage damage;
  render::Bitmap drawn{size.width, size.height}, screen{size.width, size.height}, whole{size.width, size.height};
  std::int64_t sentPixels = 0;

  void SetUp() override {
    h.main().invalidateAll();
    send(true);
  }

  // What the front end does after a wake-up: draw the changes, and put the pixels it would send
  // on the screen.
  void send(bool all = false) {
    for (const tk::Rect& r : damage.redraw(*painter, h.main(), drawn.view(), all)) {
      ASSERT_EQ(r.intersect(drawn.view().bounds()), r);
      for (int y = r.y; y < r.bottom(); ++y) std::copy_n(drawn.view().row(y) + r.x, r.w, screen.view().row(y) + r.x);
      sentPixels += static_cast<std::int64_t>(r.w) * r.h;
    }
  }

  // Runs the event loop's wake-ups for `ms` of virtual time, drawing after each.
  void run(int ms) {
    const std::int64_t until = h.clock.nowMs() + ms;
    for (;;) {
      const std::int64_t next = h.application().serveWakeUp();
      send();
      if (next < 0 || next > until) break;
      h.clock.set(next);
    }
    h.clock.set(until);
    h.application().serveWakeUp();
    send();
  }

  // Pixels where the screen differs from a whole redraw; the two are kept as pictures if any do.
  int differingPixels(const std::string& when) {
    painter->paint(h.main(), whole.view(), {0, 0, size.width, size.height});
    int differ = 0;
    for (std::size_t i = 0; i < whole.pixels().size(); ++i) differ += screen.pixels()[i] != whole.pixels()[i];
    if (differ) {
      const std::string stem = "changed-" + std::to_string(size.width) + "-" + when;
      testing_support::keepScreen(screen.view(), stem + "-screen", true);
      testing_support::keepScreen(whole.view(), stem + "-whole", true);
    }
    return differ;
  }
};

TEST_P(ChangedDrawing, TheTitleAnimationKeepsTheScreenExact) {
  for (int second = 1; second <= 6; ++second) {
    run(1000);
    ASSERT_EQ(differingPixels("title-" + std::to_string(second)), 0) << "after " << second << " s";
  }
}

TEST_P(ChangedDrawing, TurningOverlappingCardsAndChangingScreensKeepTheScreenExact) {
  h.startGame(1, 2);
  run(100);
  ASSERT_EQ(differingPixels("board"), 0);
  // Cards low in the stack first: each is raised above the cards over it as it turns.
  for (int p : {1, 5, 2, 9, 3, 14}) {
    h.clickCard(p);
    run(300);
    ASSERT_EQ(differingPixels("card-" + std::to_string(p)), 0) << "card " << p;
    run(2500);  // the turn is resolved
    ASSERT_EQ(differingPixels("resolved-" + std::to_string(p)), 0) << "card " << p;
  }
  h.clickControl(*h.ui().Imagemenu);
  run(500);
  ASSERT_EQ(differingPixels("back-on-the-title"), 0);
}

TEST_P(ChangedDrawing, ARepeatedFrameSendsNothing) {
  run(200);
  sentPixels = 0;
  h.main().invalidate({600, 100, 300, 300});  // the title picture's frame, redrawn as it is
  send();
  EXPECT_EQ(sentPixels, 0);
}

INSTANTIATE_TEST_SUITE_P(Screens, ChangedDrawing, ::testing::Values(Screen{1024, 768}, Screen{1920, 1080}),
                         [](const auto& info) {
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
