#include <gtest/gtest.h>

#include <algorithm>

#include "sound/SoundNumbers.h"
#include "tests/support/ProgramHarness.h"
#include "view/TitleAnimation.h"

namespace {

using testing_support::ProgramHarness;
using testing_support::SoundRequest;

struct Title : ::testing::Test {
  ProgramHarness h;
  void SetUp() override { h.startToTitle(); }
  bool faceUp() { return h.ui().ImageMove1->visible() && !h.ui().Imagenoise->visible(); }
  int shownFace() {
    for (int n = 1; n <= 50; ++n)
      if (h.ui().ImageMove1->image() == h.ui().Rb[n]->image()) return n;
    return 0;
  }
};

TEST_F(Title, NoiseFor29TicksThenAFaceFor71AndAgain) {
  h.advance(28 * 50);
  EXPECT_FALSE(faceUp());
  h.advance(50);
  EXPECT_TRUE(faceUp()) << "29th tick";
  EXPECT_GE(shownFace(), 1);
  EXPECT_EQ(h.program->shared().TitleTick, 30);
  h.advance(70 * 50);
  EXPECT_TRUE(faceUp());
  h.advance(50);
  EXPECT_FALSE(faceUp());
  EXPECT_EQ(h.program->shared().TitleTick, 1);
}

TEST_F(Title, EveryTickStopsTheGameMusic) {
  h.sound.take();
  h.advance(500);
  EXPECT_EQ(h.sound.take(), std::vector<SoundRequest>(10, SoundRequest{"Stop", snd::GameMusic}));
}

TEST_F(Title, AGameFreezesTheCycleAndTheSameFaceComesBack) {
  h.advance(40 * 50);
  ASSERT_TRUE(faceUp());
  const int face = shownFace();
  const int tick = h.program->shared().TitleTick;
  h.startGame(1, 2);
  h.advance(10000);
  EXPECT_EQ(h.program->shared().TitleTick, tick);
  h.clickControl(*h.ui().Imagemenu);
  EXPECT_TRUE(faceUp());
  EXPECT_EQ(shownFace(), face);
  h.advance((100 - tick) * 50);
  EXPECT_EQ(shownFace(), face) << "until the counter passes 100";
  h.advance(50);
  EXPECT_FALSE(faceUp());
}

TEST_F(Title, TheFaceIsDrawnFromAllFiftyByOneDraw) {
  tk::ScriptedRandom script;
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

}  // namespace
