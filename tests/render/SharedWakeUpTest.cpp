// The event loop's wake-ups on a virtual clock, with the game's own pictures: everything due at
// one moment shares one wake-up, nothing wakes the game that is not due, and sharing changes no
// timing. Every timer ticks at its interval (the 200 ms blink and highlight; the title cycle's
// 50 ms within the 20 ms a tick may wait for a frame), the noise shows each frame for its 50 ms,
// and the title decoration shows each frame it changes where it can be seen from the moment its
// delays say, never late. A wait that ends a little late moves none of these moments.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <set>

#include "render/EmbeddedPictures.h"
#include "tests/support/ProgramHarness.h"
#include "toolkit/Picture.h"

namespace {

using testing_support::ProgramHarness;

struct Shown {
  std::int64_t at;
  std::size_t frame;
};

class SharedWakeUps : public ::testing::Test {
 protected:
  render::EmbeddedPictures pictures;
  ProgramHarness h{3};
  std::map<const tk::Timer*, std::vector<std::int64_t>> ticks;
  std::map<const tk::Picture*, std::vector<Shown>> frames;
  std::vector<std::int64_t> wakeUps;

  void SetUp() override {
    h.program.reset();
    h.program = std::make_unique<app::Program>(app::ProgramServices{
        h.clock, h.errors, h.sound, h.random, [this](std::string_view s) { return pictures(s); }, h.dir});
    h.startToTitle();
    for (tk::Timer* t :
         {h.ui().Timer1, h.ui().TimerOm, h.ui().TimerStart, h.ui().Timer2, h.ui().Timer3, h.ui().TimerComp}) {
      t->onTimer = [this, t, handler = t->onTimer] {
        ticks[t].push_back(h.application().now());
        handler();
      };
    }
  }

  // Runs the loop's wake-ups for `ms`, each coming `lateBy` ms after the moment it asked for,
  // noting when the animations change frame.
  void run(int ms) {
    const std::int64_t until = h.clock.nowMs() + ms;
    std::int64_t next = serveWakeUp(-1);
    while (next >= 0 && next <= until) {
      ASSERT_GT(next, wakeUps.empty() ? -1 : wakeUps.back()) << "a wake-up for a moment already served";
      h.clock.set(next + lateBy);
      wakeUps.push_back(next);
      next = serveWakeUp(next);
    }
  }
  std::int64_t serveWakeUp(std::int64_t dueAt) {
    const std::int64_t next = h.application().serveWakeUp(dueAt);
    for (const tk::Picture* p : animatedPictures(h.main())) note(*p, dueAt >= 0 ? dueAt : h.clock.nowMs());
    return next;
  }
  static void collect(const tk::Control& c, std::vector<const tk::Picture*>& out) {
    if (auto* p = dynamic_cast<const tk::Picture*>(&c); p && p->image() && p->image()->animated()) out.push_back(p);
    for (const auto& child : c.children()) collect(*child, out);
  }
  static std::vector<const tk::Picture*> animatedPictures(const tk::Control& root) {
    std::vector<const tk::Picture*> out;
    collect(root, out);
    return out;
  }
  void note(const tk::Picture& p, std::int64_t at) {
    auto& seen = frames[&p];
    if (p.isShown() && (seen.empty() || seen.back().frame != p.frame())) seen.push_back({at, p.frame()});
  }
  static std::int64_t delayOf(const tk::Picture& p, std::size_t frame) { return p.image()->frames[frame].delayMs; }

  // Each timer ticks at its interval; one that may wait at most its tolerance off its schedule.
  void expectTicksOnSchedule() {
    for (const auto& [timer, at] : ticks) {
      ASSERT_GT(at.size(), 10u) << timer->name();
      for (std::size_t k = 1; k < at.size(); ++k) {
        const std::int64_t off = at[k] - at[0] - static_cast<std::int64_t>(k) * timer->interval();
        if (timer->tolerance() == 0)
          ASSERT_EQ(at[k] - at[k - 1], timer->interval()) << timer->name() << ", tick " << k;
        else
          ASSERT_LE(std::abs(off), timer->tolerance()) << timer->name() << ", tick " << k;
      }
    }
  }
  void expectTheNoiseInStepWithTheTitleCycle();
  int lateBy = 0;
};

TEST_F(SharedWakeUps, TimersTickAtTheirIntervalsAndEveryWakeUpServesSomethingDue) {
  run(12000);
  expectTicksOnSchedule();
  // Each wake-up was a timer's tick or a frame that changed: none was spent on nothing.
  std::set<std::int64_t> due;
  for (const auto& [timer, at] : ticks) due.insert(at.begin(), at.end());
  for (const auto& [picture, shown] : frames)
    for (const Shown& s : shown) due.insert(s.at);
  for (std::int64_t at : wakeUps) EXPECT_TRUE(due.count(at)) << "a wake-up at " << at << " served nothing";

  EXPECT_EQ(std::set<std::int64_t>(wakeUps.begin(), wakeUps.end()).size(), wakeUps.size());
}

// The noise starts at its first frame each time the title cycle shows it, so its 50 ms frames
// share their wake-ups with the cycle's 50 ms ticks.
TEST_F(SharedWakeUps, TheNoiseShowsEveryFrameForItsDelayInStepWithTheTitleCycle) {
  run(11000);  // two noise phases and the start of a third
  expectTheNoiseInStepWithTheTitleCycle();
}

// A wait that ends a little late, as a system's does, moves no tick or frame: what a tick starts
// keeps step with what was started before, as on time.
TEST_F(SharedWakeUps, AWaitThatEndsLateMovesNoMoment) {
  lateBy = 2;
  run(11000);
  expectTicksOnSchedule();
  expectTheNoiseInStepWithTheTitleCycle();
}

// While a face shows, the title cycle's ticks wait for the decoration's frames: the loop wakes
// only for those and for the 200 ms blink.
TEST_F(SharedWakeUps, WhileAFaceShowsTheLoopWakesOnlyForTheDecorationAndTheBlink) {
  run(1500);
  ASSERT_TRUE(h.ui().ImageMove1->visible());
  wakeUps.clear();
  frames.clear();
  ticks.clear();
  run(3000);
  ASSERT_TRUE(h.ui().ImageMove1->visible());
  std::set<std::int64_t> due;
  for (const Shown& s : frames[h.ui().imageanim]) due.insert(s.at);
  for (std::int64_t at : ticks[h.ui().Timer3]) due.insert(at);
  for (std::int64_t at : wakeUps) EXPECT_TRUE(due.count(at)) << "a wake-up at " << at << " for the title cycle alone";
  EXPECT_GE(ticks[h.ui().TimerOm].size(), 59u);
}

void SharedWakeUps::expectTheNoiseInStepWithTheTitleCycle() {
  const auto& shown = frames[h.ui().Imagenoise];
  const auto& tick = ticks[h.ui().TimerOm];
  const std::set<std::int64_t> tickTimes(tick.begin(), tick.end());
  ASSERT_GT(shown.size(), 60u);
  int starts = 0;
  for (std::size_t k = 1; k < shown.size(); ++k) {
    EXPECT_TRUE(tickTimes.count(shown[k].at)) << "frame " << shown[k].frame << " at " << shown[k].at;
    if (shown[k].frame == 0 && shown[k].at - shown[k - 1].at > 100) {
      ++starts;  // the noise came back
      continue;
    }
    EXPECT_EQ(shown[k].frame, (shown[k - 1].frame + 1) % h.ui().Imagenoise->image()->frames.size()) << k;
    EXPECT_EQ(shown[k].at - shown[k - 1].at, delayOf(*h.ui().Imagenoise, shown[k - 1].frame)) << k;
  }
  EXPECT_EQ(starts, 2);
}

// The decoration lies mostly beneath panels: frames that change nothing seen are skipped, and the
// next shown frame comes exactly when the delays of all frames before it have passed.
TEST_F(SharedWakeUps, TheDecorationShowsEachSeenFrameOnTime) {
  run(6000);
  const tk::Picture& deco = *h.ui().imageanim;
  const auto& shown = frames[&deco];
  const std::size_t count = deco.image()->frames.size();
  ASSERT_GT(shown.size(), 30u);
  std::size_t stepped = 0;
  for (std::size_t k = 1; k < shown.size(); ++k) {
    stepped += (shown[k].frame + count - shown[k - 1].frame) % count;
    std::int64_t passed = 0;
    for (std::size_t f = shown[k - 1].frame; f != shown[k].frame; f = (f + 1) % count) passed += delayOf(deco, f);
    EXPECT_EQ(shown[k].at - shown[k - 1].at, passed) << "frame " << shown[k].frame;
  }
  EXPECT_LT(shown.size() - 1, stepped) << "no frame was skipped: every one woke the game";
}

TEST_F(SharedWakeUps, TheBoardWithNothingMovingWakesOnlyForTheBlink) {
  h.startGame(1, 2);
  run(100);
  wakeUps.clear();
  run(2000);
  EXPECT_EQ(wakeUps.size(), 10u);
  for (std::size_t k = 1; k < wakeUps.size(); ++k) EXPECT_EQ(wakeUps[k] - wakeUps[k - 1], 200);
}

}  // namespace
