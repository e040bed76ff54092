/*
 * Plays whole games and single turns through simulated clicks and a clock the tests move by hand,
 * then compares captions, card panels, sound requests and game state with what each turn should
 * leave. The fixture brings the program to its title screen, a test starts a game of a chosen type
 * and set size, and cards are looked up by value in the dealt state, so few checks rest on where a
 * card lies. A full turn stays unresolved until 2000 ms have passed on that clock. State carries
 * over between games within one test, which some tests rely on.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "game/SetSizes.h"
#include "sound/SoundNumbers.h"
#include "tests/support/ProgramHarness.h"

namespace {

using testing_support::ProgramHarness;
using testing_support::SoundRequest;

// The values are the game's own numbers for the types: GameType reads 1 after a start with
// OnePlayer.
enum MenuGame { OnePlayer = 1, PlayerComputer = 2, PlayerPlayer = 3 };

// GoogleTest builds a new fixture for each test, so no deal, score or sound request leaks from one
// test into the next.
class Play : public ::testing::Test {
 protected:
  // The fixed seed makes the deal the same on every run.
  ProgramHarness h{7};

  void SetUp() override { h.startToTitle(); }

  // Clicks the cards of one turn and waits for its resolution.
  void playTurn(const std::vector<int>& cards) {
    // The list must hold exactly CardsPerSet positions: with fewer the turn stays open and the
    // wait resolves nothing.
    for (int p : cards) h.clickCard(p);
    h.advance(2000);
  }
  // A turn that misses: the first card of set a with the first card of set b, plus fillers of a.
  std::vector<int> missTurn(int a, int b) {
    // Only the last card is swapped: with four cards to a set, three of set a and one of set b are
    // turned. Both sets must still be on the board.
    std::vector<int> cards = h.positionsOf(a);
    cards.back() = h.positionsOf(b).front();
    return cards;
  }
  bool faceShown(int p) {
    // Goes from position to value to face entry, so it tells whether this card's own face is up,
    // not merely that some picture changed.
    const game::FaceEntry& f = h.state().FaceTable[h.state().CardValue[p]];
    return h.ui().cardImage[p]->image() == f.picture->image();
  }
};

TEST_F(Play, OnePlayerGameToTheEnd) {
  h.startGame(OnePlayer, 4);
  ASSERT_EQ(h.state().GameType, 1);
  ASSERT_EQ(h.state().CardsPerSet, 4);
  int misses = 0;
  for (int v = 1; v <= 7; ++v) {
    // Misses come before sets 3 and 6, with a card of set 4 and of set 7. The last set, 7, has no
    // successor to miss with, and 7 % 3 is 1, so none is asked for.
    if (v % 3 == 0) {
      playTurn(missTurn(v, v + 1));
      ++misses;
      EXPECT_EQ(h.ui().Errors->caption(), std::to_string(misses));
      EXPECT_EQ(h.ui().Player->caption(), "");
    }
    playTurn(h.positionsOf(v));
    // Relies on positionsOf still finding a set that has been taken; an empty answer would let
    // this loop pass unchecked.
    for (int p : h.positionsOf(v)) EXPECT_FALSE(h.ui().cardPanel[p]->visible()) << "set " << v << " left the board";
    EXPECT_EQ(h.state().SetsFound, v);
  }
  EXPECT_EQ(h.ui().Errors->caption(), "2");
  EXPECT_EQ(h.ui().SpelPanel->caption(), "You Had 2 Errors");
  EXPECT_FALSE(h.ui().Bakgrund2->visible());
  EXPECT_TRUE(h.ui().Imagepil->visible());
  EXPECT_TRUE(h.ui().HighPanel->visible()) << "the high-score check ran";
  EXPECT_TRUE(h.ui().SpelPanel->enabled());
  EXPECT_TRUE(h.errors.messages.empty());
}

TEST_F(Play, PlayerPlayerTurnsPassAndEachResultHasItsText) {
  // A script of turns: a positive number finds that set, a negative one -a misses with sets a and a+1.
  struct Case {
    // The first script runs: One misses, Two finds set 1 and misses, One finds 2, 3 and 4, which
    // gives 3 to 1. A miss with set a must come before a and a+1 are found.
    std::vector<int> turns;
    const char* scores[2];
    const char* text;
  } cases[] = {{{-1, 1, -2, 2, 3, 4}, {"3", "1"}, "Winner: Player One!"},
               {{1, -2, 2, 3, 4}, {"1", "3"}, "Winner: Player Two!"},  // names the winner as a win of Player One does
               {{1, 2, -3, 3, 4}, {"2", "2"}, "No Winner!"}};
  for (const Case& c : cases) {
    // From the second case on, the finished game is still showing and has to be left before
    // another can start.
    if (h.ui().Imagemenu->visible()) h.clickControl(*h.ui().Imagemenu);
    h.startGame(PlayerPlayer, 7);
    ASSERT_EQ(h.ui().Player->caption(), "Player One");
    for (int t : c.turns) {
      const std::string before = h.ui().Player->caption();
      playTurn(t > 0 ? h.positionsOf(t) : missTurn(-t, -t + 1));
      // Seven cards to a set make four sets. The last one ends the game and empties the Player
      // caption, so the turn checks below no longer apply.
      if (h.state().SetsFound == 4) break;
      if (t > 0)
        EXPECT_EQ(h.ui().Player->caption(), before) << "a found set keeps the turn";
      else
        EXPECT_EQ(h.ui().Player->caption(), before == "Player One" ? "Player Two" : "Player One");
    }
    EXPECT_EQ(h.ui().ScOne->caption(), c.scores[0]);
    EXPECT_EQ(h.ui().ScTwo->caption(), c.scores[1]);
    EXPECT_EQ(h.ui().SpelPanel->caption(), c.text);
    EXPECT_EQ(h.ui().Player->caption(), "");
    EXPECT_FALSE(h.ui().HighPanel->visible()) << "only One Player results go to the list";
  }
}

TEST_F(Play, ClicksAreIgnoredWhileATurnWaitsAndOnATurnedCard) {
  h.startGame(OnePlayer, 3);
  const std::vector<int> set1 = h.positionsOf(1);
  const std::vector<int> set2 = h.positionsOf(2);
  h.clickCard(set1[0]);
  h.clickCard(set1[0]);  // already turned: disabled
  // Slot 2 still empty shows that the repeated click was not counted as a second pick.
  EXPECT_EQ(h.state().TurnPicks[2], 0);
  h.clickCard(set1[1]);
  h.clickCard(set1[2]);
  EXPECT_TRUE(h.ui().Timer1->enabled());
  EXPECT_FALSE(h.ui().SpelPanel->enabled());
  // One millisecond short of the resolution, so the clicks below fall in the last moment of the
  // wait; the advance by 1 further down completes it.
  h.advance(1999);
  h.clickAt(*h.visiblePoint(*h.ui().cardImage[set2[0]]));
  h.clickControl(*h.ui().Imagemenu);  // the way back lies on the blocked board too
  EXPECT_FALSE(faceShown(set2[0]));
  EXPECT_TRUE(h.ui().New->enabled()) << "still on the game screen";
  EXPECT_EQ(h.state().SetsFound, 0);
  h.advance(1);
  EXPECT_EQ(h.state().SetsFound, 1);
  EXPECT_TRUE(h.ui().SpelPanel->enabled());
  h.clickCard(set2[0]);
  EXPECT_TRUE(faceShown(set2[0]));
}

TEST_F(Play, APickTurnsTheCardRaisesItAndBringsItToTheFront) {
  h.startGame(OnePlayer, 2);
  const int p = 2;  // made first, so it lies lowest
  h.clickCard(p);
  EXPECT_TRUE(faceShown(p));
  EXPECT_FALSE(h.ui().cardImage[p]->enabled());
  EXPECT_EQ(h.ui().cardPanel[p]->outerBevel(), tk::Bevel::Raised);
  EXPECT_EQ(h.ui().cardPanel[p]->innerBevel(), tk::Bevel::Lowered);
  EXPECT_EQ(h.ui().SpelPanel->paintOrder().back(), h.ui().cardPanel[p]);
  EXPECT_EQ(h.state().SeenValue[p], h.state().CardValue[p]);
  EXPECT_EQ(h.state().TurnPicks[1], p);
}

// The click blocks the board, which looks the same blocked: only the turned card is redrawn.
TEST_F(Play, APairCompletingClickRedrawsOnlyTheCardItTurns) {
  h.startGame(OnePlayer, 2);
  const std::vector<int> pair = h.setApart();
  ASSERT_EQ(pair.size(), 2u) << "no pair of cards apart on the board";
  h.clickCard(pair[0]);
  // Throws away what the start and the first click left to redraw, so that the list read below
  // comes from the second click alone.
  h.main().takeDirty();
  h.clickCard(pair[1]);
  ASSERT_FALSE(h.ui().SpelPanel->enabled()) << "the turn is complete";
  const tk::Rect card = h.ui().cardPanel[pair[1]]->windowRect();
  tk::Rect redrawn;
  for (const tk::Rect& r : h.main().takeDirty()) {
    // A rectangle equal to its intersection with the card lies wholly inside it. The union checked
    // after the loop adds the other half: the redrawn parts together reach the card's full extent.
    EXPECT_EQ(r.intersect(card), r) << r << " lies outside the card at " << card;
    redrawn = redrawn.unite(r);
  }
  EXPECT_EQ(redrawn, card);
}

TEST_F(Play, ANewGameTakesClicksOnEveryCardWhileSlotsAboveTheSetSizeCarryOver) {
  h.startGame(OnePlayer, 7);
  // Five picks of the seven a turn needs, so slots 1 to 5 are filled and the turn is still open
  // when the game is left.
  const std::vector<int> left = {h.positionsOf(1)[0], h.positionsOf(1)[1], h.positionsOf(2)[0], h.positionsOf(2)[1],
                                 h.positionsOf(3)[0]};
  for (int p : left) h.clickCard(p);
  h.clickControl(*h.ui().Imagemenu);  // leave half-way
  h.startGame(OnePlayer, 2);
  const game::GameState& s = h.state();
  EXPECT_EQ(s.TurnPicks[1], 0);
  EXPECT_EQ(s.TurnPicks[2], 0);
  // The new deal empties only slots 1 and 2, as many as its set size; slot 3 still holds left[2],
  // the third card of the abandoned turn.
  for (int k = 3; k <= 5; ++k) EXPECT_EQ(s.TurnPicks[k], left[k - 1]) << "slot " << k;
  // The cards turned in the turn that was left take the first click of the new game.
  for (int p : left) EXPECT_TRUE(h.ui().cardImage[p]->enabled()) << p;
  h.clickCard(left[0]);
  EXPECT_EQ(s.TurnPicks[1], left[0]);
  EXPECT_TRUE(faceShown(left[0]));
  const std::vector<int> rest = h.positionsOf(s.CardValue[left[0]]);
  // With two cards to a set, the one that is not left[0] is its partner.
  h.clickCard(rest[0] == left[0] ? rest[1] : rest[0]);
  h.advance(2000);
  EXPECT_EQ(s.SetsFound, 1) << "the turn completes at slot 2 whatever slots 3..7 hold";
  EXPECT_EQ(s.TurnPicks[3], left[2]);
}

TEST_F(Play, EmptySlotAmongThePicksCountsAsAMiss) {
  h.startGame(OnePlayer, 2);
  game::GameState& s = h.state();
  // Writes the picks and calls the timer handler directly, since clicks would not leave an empty
  // slot in a completed turn. Positions start at 1, so 0 stands for no card.
  s.TurnPicks[1] = h.positionsOf(1)[0];
  s.TurnPicks[2] = 0;
  h.main().rules().Timer1Timer();
  EXPECT_EQ(h.ui().Errors->caption(), "1");
  EXPECT_EQ(s.SetsFound, 0);
}

TEST_F(Play, SoundRequestsOfPicksAndResolutions) {
  h.startGame(OnePlayer, 5);
  // Empties the record of the requests made while starting, so the comparison below sees one turn
  // only.
  h.sound.take();
  const SoundRequest music{"Play", snd::GameMusic}, turn{"Replay", snd::CardTurned}, found{"Replay", snd::SetFound},
      miss{"Replay", snd::Miss}, end{"Replay", snd::SceneChange};
  std::vector<int> m = missTurn(1, 2);
  playTurn(m);
  // Order counts: five cards turned, then the music, then the outcome.
  EXPECT_EQ(h.sound.take(), (std::vector<SoundRequest>{turn, turn, turn, turn, turn, music, miss}));
  // Five cards to a set make five sets; finding four here leaves the last for the turn that also
  // ends the game and adds the closing sound.
  for (int v = 1; v <= 4; ++v) playTurn(h.positionsOf(v));
  h.sound.take();
  playTurn(h.positionsOf(5));
  EXPECT_EQ(h.sound.take(), (std::vector<SoundRequest>{turn, turn, turn, turn, turn, music, found, end}));

  // With the music off no resolution plays it.
  h.clickControl(*h.ui().Imagemenu);
  h.clickControl(h.ui().picture("ImageOffMusicTom"));
  h.startGame(OnePlayer, 2);
  h.sound.take();
  playTurn(h.positionsOf(1));
  // Two picks and the found sound, with no music request between them.
  EXPECT_EQ(h.sound.take(), (std::vector<SoundRequest>{turn, turn, found}));
}

}  // namespace
