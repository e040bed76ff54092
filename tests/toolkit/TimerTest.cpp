#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/RecordedErrorBox.h"
#include "toolkit/Application.h"
#include "toolkit/ModalLoop.h"

namespace {

struct Timers {
  tk::VirtualClock clock;
  testing_support::RecordedErrorBox errors;
  tk::Application app{clock, errors};
  tk::Form& form = app.createForm<tk::Form>(app, "F", "F");
  std::vector<std::string> log;

  tk::Timer& timer(const std::string& name, int interval, bool enabled) {
    tk::Timer& t = form.addTimer(name, interval, enabled);
    t.onTimer = [this, name] { log.push_back(name + "@" + std::to_string(app.now())); };
    return t;
  }
  // The event loop's wake-ups up to `until`, each coming `lateBy` ms after the moment it asked
  // for, as a system's wait may; returns the moments asked for.
  std::vector<std::int64_t> loop(std::int64_t until, int lateBy) {
    std::vector<std::int64_t> asked;
    for (std::int64_t next = app.serveWakeUp(); next >= 0 && next <= until;) {
      asked.push_back(next);
      clock.set(next + lateBy);
      next = app.serveWakeUp(next);
    }
    return asked;
  }
};

struct TimerFixture : ::testing::Test, Timers {};

TEST_F(TimerFixture, TicksPeriodicallyAndEnablingAgainChangesNothing) {
  tk::Timer& t = timer("a", 100, true);
  app.advanceTo(clock, 50);
  t.start();  // already enabled: the interval runs on
  app.advanceTo(clock, 350);
  EXPECT_EQ(log, (std::vector<std::string>{"a@100", "a@200", "a@300"}));
}

TEST_F(TimerFixture, EnablingADisabledTimerStartsAFreshInterval) {
  tk::Timer& t = timer("a", 100, true);
  app.advanceTo(clock, 150);
  t.stop();
  app.advanceTo(clock, 170);
  t.start();
  app.advanceTo(clock, 400);
  EXPECT_EQ(log, (std::vector<std::string>{"a@100", "a@270", "a@370"}));
}

TEST_F(TimerFixture, EqualDueTimesFireInOrderOfCreation) {
  timer("late-made", 100, false);
  tk::Timer& b = form.timers()[0]->name() == "late-made" ? *form.timers()[0] : *form.timers()[1];
  timer("second", 100, true);
  b.start();
  app.advanceTo(clock, 100);
  EXPECT_EQ(log, (std::vector<std::string>{"late-made@100", "second@100"}));
}

TEST_F(TimerFixture, ALateTimerTicksOnceNotInABurst) {
  timer("a", 50, true);
  clock.set(1000);  // the real loop was busy for a second
  app.fireDueTimers();
  EXPECT_EQ(log, (std::vector<std::string>{"a@1000"}));
  clock.set(1040);
  app.fireDueTimers();
  EXPECT_EQ(log.size(), 1u);
  clock.set(1051);
  app.fireDueTimers();
  EXPECT_EQ(log.size(), 2u);
}

TEST_F(TimerFixture, AHandlerThatStopsItsOwnTimerRunsOnceAndOthersStillFire) {
  tk::Timer& once = timer("once", 100, true);
  once.onTimer = [&] {
    log.push_back("once");
    once.stop();
  };
  timer("other", 100, true);
  app.advanceTo(clock, 1000);
  EXPECT_EQ(std::count(log.begin(), log.end(), "once"), 1);
  EXPECT_EQ(log.size(), 11u);
}

TEST_F(TimerFixture, AnErrorInATickIsShownAndTheLoopGoesOn) {
  tk::Timer& t = timer("a", 100, true);
  t.onTimer = [] { throw std::runtime_error("Cannot open file snd.sdl"); };
  app.title = "Zandrevo";
  app.advanceTo(clock, 250);
  ASSERT_EQ(errors.messages.size(), 2u);
  EXPECT_EQ(errors.messages[0].caption, "Zandrevo");
  EXPECT_EQ(errors.messages[0].text, "Cannot open file snd.sdl.");
}

// A wake-up that comes a little late is served at the moment it asked for: a timer started by a
// tick keeps step with the one that started it, and the loop wakes at the same moments as with an
// exact wait. One that comes much later is served at the clock's time.
TEST_F(TimerFixture, ALateWakeUpIsServedAtTheMomentItWasDue) {
  tk::Timer& slow = timer("slow", 100, true);
  tk::Timer& fast = timer("fast", 50, false);
  slow.onTimer = [&] {
    log.push_back("slow@" + std::to_string(app.now()));
    fast.start();
  };
  const std::vector<std::int64_t> onTime = loop(400, 0);
  const std::vector<std::string> onTimeTicks = log;
  EXPECT_EQ(onTime, (std::vector<std::int64_t>{100, 150, 200, 250, 300, 350, 400}));

  for (int late : {1, 3, 10}) {
    Timers again;
    tk::Timer& s = again.timer("slow", 100, true);
    tk::Timer& f = again.timer("fast", 50, false);
    s.onTimer = [&] {
      again.log.push_back("slow@" + std::to_string(again.app.now()));
      f.start();
    };
    EXPECT_EQ(again.loop(400, late), onTime) << late << " ms late";
    EXPECT_EQ(again.log, onTimeTicks) << late << " ms late";
  }

  Timers muchLater;
  muchLater.timer("slow", 100, true);
  muchLater.loop(100, 30);
  EXPECT_EQ(muchLater.log, (std::vector<std::string>{"slow@130"}));
}

// A box a tick opens runs its loop on the clock's time, and so does the handler once it closes.
TEST_F(TimerFixture, ABoxATickOpensRunsOnTheClocksTime) {
  struct Later final : tk::ModalLoop {
    Timers& t;
    std::vector<std::int64_t> seen;
    explicit Later(Timers& timers) : t(timers) {}
    void showWindows() override {}
    void runWhile(const std::function<bool()>& open) override {
      t.clock.set(t.clock.nowMs() + 5000);  // the player reads the box for five seconds
      seen.push_back(t.app.now());
      for (const auto& f : t.app.forms())
        if (open() && f.get() == t.app.modalForm()) f->hideWindow();
    }
  } later{*this};
  tk::Timer& t = timer("t", 100, true);
  t.onTimer = [&] {
    app.runModal(std::make_unique<tk::Form>(app, "Box", "Box"), later);
    log.push_back("after@" + std::to_string(app.now()));
  };
  clock.set(102);
  app.serveWakeUp(100);
  EXPECT_EQ(later.seen, (std::vector<std::int64_t>{5102}));
  EXPECT_EQ(log, (std::vector<std::string>{"after@5102"}));
}

// A tick that may wait shares the wake-up of a tick that may not, when that one is due within its
// tolerance, and otherwise comes on time; its schedule stays on its interval either way.
TEST_F(TimerFixture, ATickThatMayWaitSharesTheNextWakeUpWithinItsTolerance) {
  tk::Timer& cycle = timer("cycle", 50, true);
  cycle.setTolerance(20);
  tk::Timer& firm = timer("firm", 60, true);
  firm.onTimer = [] {};
  EXPECT_EQ(loop(600, 0),
            (std::vector<std::int64_t>{60, 120, 150, 180, 200, 240, 250, 300, 360, 420, 450, 480, 500, 540, 550, 600}));
  EXPECT_EQ(log,
            (std::vector<std::string>{"cycle@60", "cycle@120", "cycle@150", "cycle@200", "cycle@250", "cycle@300",
                                      "cycle@360", "cycle@420", "cycle@450", "cycle@500", "cycle@550", "cycle@600"}));

  Timers alone;
  alone.timer("cycle", 50, true).setTolerance(20);
  EXPECT_EQ(alone.loop(200, 0), (std::vector<std::int64_t>{50, 100, 150, 200}));
}

TEST(ErrorBoxText, FullStopOnlyAfterCharactersThatSortAfterIt) {
  struct Case {
    const char* what;
    const char* shown;
  } cases[] = {{"Stream read error", "Stream read error."},   {"Ends with a stop.", "Ends with a stop."},
               {"Ends with a bang!", "Ends with a bang!"},    {"Ends with a dash-", "Ends with a dash-"},
               {"Ends with a slash/", "Ends with a slash/."}, {"", ""}};
  for (const Case& c : cases) EXPECT_EQ(tk::errorBoxText(c.what), c.shown) << c.what;
}

}  // namespace
