#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/RecordedErrorBox.h"
#include "toolkit/Application.h"

namespace {

struct TimerFixture : ::testing::Test {
  tk::VirtualClock clock;
  testing_support::RecordedErrorBox errors;
  tk::Application app{clock, errors};
  tk::Form& form = app.createForm<tk::Form>(app, "F", "F");
  std::vector<std::string> log;

  tk::Timer& timer(const std::string& name, int interval, bool enabled) {
    tk::Timer& t = form.addTimer(name, interval, enabled);
    t.onTimer = [this, name] { log.push_back(name + "@" + std::to_string(clock.nowMs())); };
    return t;
  }
};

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
