#include <gtest/gtest.h>

#include "computer/ComputerPlayer.h"
#include "tests/support/ProgramHarness.h"

namespace {

using testing_support::ProgramHarness;

class Computer : public ::testing::Test {
 protected:
  ProgramHarness h{3};

  // A game against the computer at `level` with pairs laid out as given: position -> value.
  void startAt(int level, const std::vector<std::pair<int, int>>& pairs = {}) {
    h.startToTitle();
    h.startGame(2, level);
    if (pairs.empty()) return;
    game::GameState& s = h.state();
    s.CardValue.fill(0);
    int v = 1;
    for (auto [a, b] : pairs) s.CardValue[a] = s.CardValue[b] = v++;
    for (int p = 1; p <= 28; ++p)
      if (s.CardValue[p] == 0)
        for (int q = p + 1; q <= 28; ++q)
          if (s.CardValue[q] == 0) {
            s.CardValue[p] = s.CardValue[q] = v++;
            break;
          }
  }
  void remember(int p) { h.state().SeenValue[p] = h.state().CardValue[p]; }
  // The person misses with two cards of different values, handing the turn to the computer.
  void personMisses(int a, int b) {
    h.clickCard(a);
    h.clickCard(b);
    h.advance(2000);
    ASSERT_EQ(h.ui().Player->caption(), "Computer");
  }
  std::vector<int> computersPicks() {
    std::vector<int> picks;
    for (int k = 1; k <= 2; ++k) picks.push_back(h.state().TurnPicks[k]);
    return picks;
  }
};

TEST_F(Computer, ATurnRunsOnTheTimerWithTheNoEntryCursorAndABlockedBoard) {
  startAt(3);
  personMisses(h.positionsOf(1)[0], h.positionsOf(2)[0]);
  EXPECT_FALSE(h.ui().SpelPanel->enabled());
  EXPECT_TRUE(h.ui().TimerComp->enabled());
  h.advance(499);
  EXPECT_EQ(h.state().TurnPicks[1], 0);
  h.advance(1);
  EXPECT_NE(h.state().TurnPicks[1], 0) << "first card at 500 ms";
  EXPECT_EQ(h.main().windowCursor, tk::Cursor::No);
  h.clickCard(h.positionsOf(3)[1]);  // the person cannot interfere
  EXPECT_EQ(h.state().TurnPicks[2], 0);
  h.advance(500);
  EXPECT_NE(h.state().TurnPicks[2], 0) << "second card at 1000 ms";
  EXPECT_NE(h.state().TurnPicks[1], h.state().TurnPicks[2]);
  EXPECT_FALSE(h.ui().Timer1->enabled()) << "the computer's picks never start the resolution";
  h.advance(500);
  EXPECT_TRUE(h.ui().Timer1->enabled()) << "hand-over at 1500 ms";
  EXPECT_FALSE(h.ui().TimerComp->enabled());
  EXPECT_EQ(h.main().windowCursor, tk::Cursor::Default);
  EXPECT_FALSE(h.ui().SpelPanel->enabled());
}

TEST_F(Computer, AtLevelFiveThePairWithTheHighestPositionWinsHigherFirst) {
  startAt(5, {{3, 10}, {5, 20}, {1, 2}, {4, 6}});
  for (int p : {3, 10, 5, 20}) remember(p);
  personMisses(1, 4);
  h.advance(1000);
  EXPECT_EQ(computersPicks(), (std::vector<int>{20, 5}));
  h.advance(2500);
  EXPECT_EQ(h.ui().ScTwo->caption(), "1");
  EXPECT_EQ(h.ui().Player->caption(), "Computer") << "a found pair keeps the turn";
  EXPECT_TRUE(h.ui().TimerComp->enabled());
  h.advance(1000);
  EXPECT_EQ(computersPicks(), (std::vector<int>{10, 3})) << "the next remembered pair";
}

TEST_F(Computer, ARemovedPairIsNeverTakenFromMemoryAndRandomPicksAvoidRemovedCards) {
  startAt(5, {{3, 10}, {1, 2}, {4, 6}});
  for (int p : {3, 10}) remember(p);
  h.state().OnBoard[3] = h.state().OnBoard[10] = 0;
  h.ui().cardPanel[3]->hide();
  h.ui().cardPanel[10]->hide();
  personMisses(1, 4);
  h.advance(1000);
  for (int p : computersPicks()) EXPECT_TRUE(p != 3 && p != 10 && p >= 1) << p;
  EXPECT_NE(computersPicks()[0], computersPicks()[1]);
}

// Driven step by step with scripted draws: the level's chance per ordered pair, in scan order.
TEST_F(Computer, AtLevelOneEachOrderOfARememberedPairGetsItsOwnDraw) {
  struct Case {
    int first, second;  // the draws for (a, b) and (b, a), in [0, 20)
    std::vector<int> expected;
  } cases[] = {{1, 0, {7, 12}}, {0, 1, {12, 7}}, {1, 1, {12, 7}}, {0, 0, {}}};
  startAt(1, {{7, 12}});
  remember(7);
  remember(12);
  for (const Case& c : cases) {
    game::GameState& s = h.state();
    s.ComputerPickCount = 0;
    s.ComputerPlan.fill(0);
    tk::ScriptedRandom script;
    script.push(c.first);
    script.push(c.second);
    if (c.expected.empty()) {
      script.push(0);   // random first: position 1
      script.push(0);   // the same position again is refused
      script.push(12);  // random second: position 13, although 1's partner may be remembered
    }
    computer::ComputerPlayer player(s, h.ui(), h.main().rules(), script);
    player.TimerCompTimer();
    player.TimerCompTimer();
    std::vector<int> plan{s.ComputerPlan[0], s.ComputerPlan[1]};
    EXPECT_EQ(plan, (c.expected.empty() ? std::vector<int>{1, 13} : c.expected));
    EXPECT_EQ(script.left(), 0u);
    for (int p : plan) {
      s.TurnPicks.fill(0);
      h.ui().cardImage[p]->setEnabled(true);
    }
  }
}

TEST_F(Computer, AWholeGameEndsWithAResultAndNoComputerTurnAfterTheLastPair) {
  startAt(5);
  // The person always turns the two lowest cards on the board; the computer plays by itself.
  for (int guard = 0; guard < 400 && h.state().SetsFound < 14; ++guard) {
    if (h.ui().Player->caption() == "Player One" && h.ui().SpelPanel->enabled()) {
      int picked = 0;
      for (int p = 1; p <= 28 && picked < 2; ++p)
        if (h.ui().cardPanel[p]->visible() && h.ui().cardImage[p]->enabled()) {
          h.clickCard(p);
          ++picked;
        }
    }
    h.advance(500);
  }
  EXPECT_EQ(h.state().SetsFound, 14);
  h.advance(5000);
  EXPECT_FALSE(h.ui().TimerComp->enabled());
  const int a = std::stoi(h.ui().ScOne->caption()), b = std::stoi(h.ui().ScTwo->caption());
  EXPECT_EQ(a + b, 14);
  EXPECT_EQ(h.ui().SpelPanel->caption(),
            a > b ? "Winner: Player One!" : a < b ? "Winner: Computer!" : "No Winner!");
  EXPECT_TRUE(h.ui().SpelPanel->enabled());
}

}  // namespace
