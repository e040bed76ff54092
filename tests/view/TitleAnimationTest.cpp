#include <gtest/gtest.h>

#include <array>
#include <ostream>

#include "sound/SoundNumbers.h"
#include "tests/support/ProgramHarness.h"
#include "tests/support/ScriptedRandom.h"
#include "view/TitleAnimation.h"

namespace {

using testing_support::ProgramHarness;
using testing_support::SoundRequest;

struct Title : ::testing::Test {
  ProgramHarness h;

  // Runs start-up up to the instant the title screen is first put up.
  void SetUp() override {
    h.program->start();
    for (int ms = 0; ms < 10000 && !(h.program->mainWindow() && h.ui().TimerOm->enabled()); ++ms) h.advance(1);
    ASSERT_TRUE(h.program->mainWindow() && h.ui().TimerOm->enabled()) << "the title screen never came up";
    ASSERT_TRUE(h.ui().NewPanel->visible());
    ASSERT_EQ(titleTick(), 1);
    h.sound.take();
  }

  std::int32_t& titleTick() { return h.program->shared().TitleTick; }
  bool faceUp() { return h.ui().ImageMove1->visible() && !h.ui().Imagenoise->visible(); }
  bool noiseUp() { return h.ui().Imagenoise->visible() && !h.ui().ImageMove1->visible(); }
  int shownFace() {
    for (int n = 1; n <= view::faceCount; ++n)
      if (h.ui().ImageMove1->image() == h.ui().Rb[n]->image()) return n;
    return 0;
  }
  // Moves the virtual clock to the title timer's next tick.
  void tick() { h.advance(static_cast<int>(h.ui().TimerOm->dueAt() - h.clock.nowMs())); }
  // Ticks until the frame turns from noise to a face or back; how many ticks that took. The frame
  // must show exactly one of them throughout, and a face must not change while it shows.
  int ticksUntilTheFrameTurns() {
    const bool face = faceUp();
    const int shown = shownFace();
    for (int ticks = 1; ticks <= 200; ++ticks) {
      tick();
      EXPECT_TRUE(faceUp() || noiseUp()) << "tick " << ticks;
      if (faceUp() != face) return ticks;
      if (face) {
        EXPECT_EQ(shownFace(), shown) << "tick " << ticks;
      }
    }
    return -1;
  }
};

TEST_F(Title, NoiseFor29TicksThenAFaceFor71AndAgain) {
  ASSERT_TRUE(noiseUp());
  const auto start = h.clock.nowMs();
  EXPECT_EQ(ticksUntilTheFrameTurns(), 29);
  EXPECT_EQ(h.clock.nowMs() - start, 29 * 50) << "1.45 s at the nominal interval";
  EXPECT_GE(shownFace(), 1);
  EXPECT_EQ(titleTick(), 30);
  EXPECT_EQ(ticksUntilTheFrameTurns(), 71) << "the noise is back on the 100th tick";
  EXPECT_EQ(titleTick(), 1);
  EXPECT_EQ(ticksUntilTheFrameTurns(), 29) << "the next cycle";
}

TEST_F(Title, EveryTickStopsTheGameMusic) {
  for (int i = 0; i < 10; ++i) {
    tick();
    EXPECT_EQ(h.sound.take(), std::vector<SoundRequest>(1, SoundRequest{"Stop", snd::GameMusic}));
  }
}

// A game started after some ticks on the title screen: the cycle waits and goes on from there.
struct LeaveCase {
  const char* name;
  int ticksBefore;
  bool faceShown;
  friend void PrintTo(const LeaveCase& c, std::ostream* os) { *os << c.name; }
};

class TitleAcrossAGame : public Title, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(TitleAcrossAGame, ResumesWithTheSamePictureWhereItStopped) {
  const LeaveCase& c = GetParam();
  for (int i = 0; i < c.ticksBefore; ++i) tick();
  ASSERT_EQ(faceUp(), c.faceShown);
  const tk::ImageRef shown = h.ui().ImageMove1->image();
  const int tickAtLeaving = titleTick();
  h.startGame(1, 2);
  h.advance(10000);
  EXPECT_EQ(titleTick(), tickAtLeaving);
  h.clickControl(*h.ui().Imagemenu);
  EXPECT_EQ(faceUp(), c.faceShown);
  EXPECT_EQ(noiseUp(), !c.faceShown);
  if (c.faceShown) {
    EXPECT_EQ(h.ui().ImageMove1->image(), shown);
  }
  // A face comes when the counter reaches 30; the noise when it passes 100.
  EXPECT_EQ(ticksUntilTheFrameTurns(), c.faceShown ? 101 - tickAtLeaving : 30 - tickAtLeaving);
}

INSTANTIATE_TEST_SUITE_P(Phases, TitleAcrossAGame,
                         ::testing::Values(LeaveCase{"InTheNoise", 10, false}, LeaveCase{"OnAFace", 40, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Title, TheFaceIsDrawnFromAllFiftyByOneDraw) {
  testing_support::ScriptedRandom script;
  std::int32_t tick = 29;
  view::TitleAnimation anim(h.ui(), tick, h.sound, script);
  script.push(49);
  anim.TimerOmTimer();
  EXPECT_EQ(shownFace(), 50);
  tick = 29;
  script.push(0);
  anim.TimerOmTimer();
  EXPECT_EQ(shownFace(), 1);
  EXPECT_EQ(script.draws, 2);
}

TEST_F(Title, FacesComeFromAllFiftyWithEqualChance) {
  // After a game of pairs, so that some faces were on the board and most were not.
  h.startGame(1, 2);
  h.clickControl(*h.ui().Imagemenu);
  constexpr int draws = 10000;
  std::array<int, view::faceCount + 1> seen{};
  for (int i = 0; i < draws; ++i) {
    titleTick() = 29;
    tick();
    ASSERT_TRUE(faceUp());
    ++seen[shownFace()];
  }
  EXPECT_EQ(seen[0], 0) << "a picture that is no face";
  const double expected = static_cast<double>(draws) / view::faceCount;
  double chiSquare = 0;
  for (int n = 1; n <= view::faceCount; ++n) {
    EXPECT_GT(seen[n], 0) << "face " << n << " never came";
    chiSquare += (seen[n] - expected) * (seen[n] - expected) / expected;
  }
  // With 49 degrees of freedom a uniform draw exceeds 85.35 with probability 0.001.
  EXPECT_LT(chiSquare, 85.35);
}

}  // namespace
