#include <gtest/gtest.h>

#include "computer/ComputerPlayer.h"
#include "sound/SoundNumbers.h"
#include "tests/support/ProgramHarness.h"
#include "tests/support/ScriptedRandom.h"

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
  EXPECT_EQ(h.main().windowCursor(), tk::Cursor::No);
  h.clickCard(h.positionsOf(3)[1]);  // the person cannot interfere
  EXPECT_EQ(h.state().TurnPicks[2], 0);
  h.advance(500);
  EXPECT_NE(h.state().TurnPicks[2], 0) << "second card at 1000 ms";
  EXPECT_NE(h.state().TurnPicks[1], h.state().TurnPicks[2]);
  EXPECT_FALSE(h.ui().Timer1->enabled()) << "the computer's picks never start the resolution";
  h.advance(500);
  EXPECT_TRUE(h.ui().Timer1->enabled()) << "hand-over at 1500 ms";
  EXPECT_FALSE(h.ui().TimerComp->enabled());
  EXPECT_EQ(h.main().windowCursor(), tk::Cursor::Default);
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
    testing_support::ScriptedRandom script;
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
  EXPECT_EQ(h.ui().SpelPanel->caption(), a > b ? "Winner: Player One!" : a < b ? "Winner: Computer!" : "No Winner!");
  EXPECT_TRUE(h.ui().SpelPanel->enabled());
}

// With the partner of a card remembered, a random first card does not make the second one a
// remembered one: the memory is read only before the first card of a turn.
class ComputerAtLevel : public Computer, public ::testing::WithParamInterface<int> {};

TEST_P(ComputerAtLevel, AfterARandomFirstCardTheSecondIsRandom) {
  startAt(GetParam(), {{1, 2}});
  remember(2);
  game::GameState& s = h.state();
  testing_support::ScriptedRandom script;
  script.push(0);   // random first: position 1; no remembered pair, so no memory draw before it
  script.push(12);  // random second: position 13, not 1's remembered partner 2
  computer::ComputerPlayer player(s, h.ui(), h.main().rules(), script);
  player.TimerCompTimer();
  ASSERT_EQ(s.SeenValue[1], s.SeenValue[2]) << "the first card made a remembered pair";
  player.TimerCompTimer();
  EXPECT_EQ(computersPicks(), (std::vector<int>{1, 13}));
  EXPECT_EQ(script.draws, 2) << "the second card drew from memory";
}
INSTANTIATE_TEST_SUITE_P(Levels, ComputerAtLevel, ::testing::Range(1, 6));

// Two pairs left, all four cards remembered: the computer takes both pairs after the person's
// miss, and the game ends without a further computer turn.
TEST_F(Computer, NoComputerTurnAfterTheComputerFindsTheLastPair) {
  startAt(5);
  game::GameState& s = h.state();
  for (int found = 0; found < 12; ++found) {
    const int v = h.clickableSet();
    ASSERT_NE(v, 0);
    for (int p : h.positionsOf(v)) h.clickCard(p);
    h.advance(2000);
  }
  ASSERT_EQ(s.SetsFound, 12);
  std::vector<int> left;
  for (int p = 1; p <= 28; ++p)
    if (s.OnBoard[p] == 1) left.push_back(p);
  ASSERT_EQ(left.size(), 4u);
  for (int p : left) remember(p);
  int other = 0;
  for (int p : left)
    if (s.CardValue[p] != s.CardValue[left[0]]) other = p;
  personMisses(left[0], other);
  h.advance(3500);
  EXPECT_EQ(s.SetsFound, 13);
  EXPECT_TRUE(h.ui().TimerComp->enabled()) << "the computer moves again";
  h.advance(3500);
  ASSERT_EQ(s.SetsFound, 14);
  EXPECT_EQ(h.ui().ScTwo->caption(), "2");
  EXPECT_EQ(h.ui().SpelPanel->caption(), "Winner: Player One!");
  // A computer turn now would draw for a card on an empty board forever.
  ASSERT_FALSE(h.ui().TimerComp->enabled()) << "a computer turn after the last pair";
  h.sound.take();
  h.advance(10000);
  EXPECT_FALSE(h.ui().TimerComp->enabled());
  EXPECT_FALSE(h.ui().Timer1->enabled());
  for (const auto& r : h.sound.take()) EXPECT_NE(r.sound, snd::CardTurned) << "a card was turned after the end";
  EXPECT_EQ(h.state().TurnPicks[1], 0);
  EXPECT_EQ(h.main().windowCursor(), tk::Cursor::Default);
  EXPECT_TRUE(h.ui().SpelPanel->enabled());
  EXPECT_EQ(h.ui().Player->caption(), "");
}

// From the person's miss until the turn comes back, in 10 ms steps: the board never answers a
// click, neither a card nor the menu picture, and the cursor is the no-entry one exactly from
// each turn's first tick to its hand-over. A remembered pair makes the computer move at least twice.
TEST_F(Computer, TheBoardStaysBlockedAndTheCursorShowsNoEntryThroughTheComputersTurns) {
  startAt(5, {{3, 10}, {1, 2}, {4, 6}});
  remember(3);
  remember(10);
  personMisses(1, 4);
  const tk::Rect menu = h.ui().Imagemenu->windowRect();
  const tk::Point menuPoint{menu.x + menu.w / 2, menu.y + menu.h / 2};
  ASSERT_EQ(h.main().controlAt(menuPoint), h.ui().Imagemenu) << "the menu picture is covered";
  int turns = 0;
  for (int t = 0; h.ui().Player->caption() == "Computer"; t += 10) {
    ASSERT_LT(t, 120000) << "the computer never handed the turn back";
    const int inTurn = t % 3500;  // a turn: ticks at 500, 1000 and 1500 ms, resolution at 3500 ms
    if (inTurn == 0) ++turns;
    EXPECT_FALSE(h.ui().SpelPanel->enabled()) << "at " << t << " ms";
    const bool noEntry = inTurn >= 500 && inTurn < 1500;
    EXPECT_EQ(h.main().windowCursor(), noEntry ? tk::Cursor::No : tk::Cursor::Default) << "at " << t << " ms";
    if (t % 100 == 0) {
      const auto picks = h.state().TurnPicks;
      for (int p = 1; p <= 28; ++p)
        if (h.ui().cardImage[p]->enabled())
          if (auto at = h.visiblePoint(*h.ui().cardImage[p])) {
            h.clickAt(*at);
            break;
          }
      h.clickAt(menuPoint);
      EXPECT_EQ(h.state().TurnPicks, picks) << "a click turned a card at " << t << " ms";
      EXPECT_TRUE(h.ui().New->enabled()) << "the menu picture answered at " << t << " ms";
    }
    h.advance(10);
  }
  EXPECT_GE(turns, 2);
  EXPECT_EQ(h.ui().ScTwo->caption(), std::to_string(turns - 1)) << "every turn but the last found a pair";
  EXPECT_TRUE(h.ui().SpelPanel->enabled());
  EXPECT_EQ(h.main().windowCursor(), tk::Cursor::Default);
}

}  // namespace
