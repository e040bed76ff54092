/*
 * Drives a whole program through ProgramHarness from the title screen into games and back, and
 * checks the controls, the game state and the sound requests after a change of screen. A table of
 * cases covers the game types and set sizes; the other tests cover what one game must not leave
 * behind for the next, and the card faces announced when a game starts. Each test builds its own
 * harness and goes to the title screen before it starts a game. Taking the sound log empties it,
 * so it is taken once beforehand where only later requests matter.
 */
#include <gtest/gtest.h>

#include <tuple>
#include <utility>

#include "sound/SoundNumbers.h"
#include "tests/support/ProgramHarness.h"

namespace {

using testing_support::ProgramHarness;
using testing_support::SoundRequest;

// menuGame and digit are what the test chooses, the other fields what must come of it. Menu order
// is not type order: menu game 2 gives type 3 and menu game 3 gives type 2. For menu game 2 the
// digit picks the level named in the header, not a set size, so cardsPerSet stays 2.
struct GameStartCase {
  int menuGame, digit;
  int gameType, cardsPerSet;
  const char* header;
  // Only whole sets are dealt to the 28 positions, so this is the largest multiple of cardsPerSet
  // up to 28, plus one. Sets of 5 fill 25 positions and give 26; sets of 2, 4 and 7 fill all 28
  // and give 29, which hides none.
  int hiddenFrom;  // first position not in play
};

class GameStart : public ::testing::TestWithParam<GameStartCase> {};

TEST_P(GameStart, LaysOutTheBoardForTheChosenGame) {
  const GameStartCase& c = GetParam();
  ProgramHarness h;
  h.startToTitle();
  // Drops the requests made on the way to the title screen, which would otherwise be mixed with
  // those of the game start.
  h.sound.take();
  h.startGame(c.menuGame, c.digit);
  const view::MainControls& ui = h.ui();
  EXPECT_EQ(h.state().GameType, c.gameType);
  EXPECT_EQ(h.state().CardsPerSet, c.cardsPerSet);
  EXPECT_EQ(ui.Paneltext->caption(), c.header);
  EXPECT_TRUE(ui.Paneltext->visible());
  EXPECT_FALSE(ui.NewPanel->visible());
  EXPECT_FALSE(ui.PanelVal->visible());
  EXPECT_FALSE(ui.imageanim->visible());
  EXPECT_TRUE(ui.Imagemenu->visible());
  EXPECT_TRUE(ui.New->enabled());
  EXPECT_FALSE(ui.OK->enabled());
  EXPECT_FALSE(ui.TimerOm->enabled());
  // PanelError and PanelPlayer lie at the same place on the board, so exactly one of them may
  // show.
  EXPECT_EQ(ui.PanelError->visible(), c.gameType == 1);
  EXPECT_EQ(ui.PanelPlayer->visible(), c.gameType != 1);
  EXPECT_EQ(ui.Player->visible(), c.gameType != 1);
  if (c.gameType != 1) {
    EXPECT_EQ(ui.Label4->caption(), c.gameType == 2 ? "Player Two" : "Computer");
  }
  for (int p = 1; p <= 28; ++p) {
    const tk::Panel& slot = *ui.cardPanel[p];
    // Visibility alone depends on hiddenFrom; size, colour and back picture must be right for the
    // hidden positions too.
    EXPECT_EQ(slot.visible(), p < c.hiddenFrom) << p;
    EXPECT_EQ(slot.width(), 200);
    EXPECT_EQ(slot.height(), 120);
    EXPECT_EQ(slot.color(), tk::colors::black);
    EXPECT_EQ(slot.outerBevel(), tk::Bevel::None) << "face down";
    EXPECT_EQ(ui.cardImage[p]->image(), ui.Back->image()) << "face down";
    EXPECT_EQ(ui.cardImage[p]->bounds(), (tk::Rect{0, 0, 200, 120}));
  }
  EXPECT_EQ(ui.RaGrCards->itemIndex(), c.cardsPerSet - 2);
  const auto sounds = h.sound.take();
  const std::vector<SoundRequest> start{
      {"Play", snd::Click}, {"Replay", snd::GameMusic}, {"Stop", snd::TitleMusic}, {"Replay", snd::SceneChange}};
  // Only the last four requests are compared, which leaves open what the menu clicks before them
  // ask for. The guard ends the test on a shorter log, where end() - 4 would point before the
  // beginning.
  ASSERT_GE(sounds.size(), start.size());
  EXPECT_EQ(std::vector<SoundRequest>(sounds.end() - 4, sounds.end()), start);
}

INSTANTIATE_TEST_SUITE_P(
    AllGames, GameStart,
    ::testing::Values(
        GameStartCase{1, 2, 1, 2, "One Player - 2 Cards", 29}, GameStartCase{1, 3, 1, 3, "One Player - 3 Cards", 28},
        GameStartCase{1, 4, 1, 4, "One Player - 4 Cards", 29}, GameStartCase{1, 5, 1, 5, "One Player - 5 Cards", 26},
        GameStartCase{1, 6, 1, 6, "One Player - 6 Cards", 25}, GameStartCase{1, 7, 1, 7, "One Player - 7 Cards", 29},
        GameStartCase{3, 2, 2, 2, "Two Players - 2 Cards", 29}, GameStartCase{3, 3, 2, 3, "Two Players - 3 Cards", 28},
        GameStartCase{3, 4, 2, 4, "Two Players - 4 Cards", 29}, GameStartCase{3, 5, 2, 5, "Two Players - 5 Cards", 26},
        GameStartCase{3, 6, 2, 6, "Two Players - 6 Cards", 25}, GameStartCase{3, 7, 2, 7, "Two Players - 7 Cards", 29},
        GameStartCase{2, 1, 3, 2, "Player Against Computer Game (beginner) - 2 Cards", 29},
        GameStartCase{2, 2, 3, 2, "Player Against Computer Game (beginner/average) - 2 Cards", 29},
        GameStartCase{2, 3, 3, 2, "Player Against Computer Game (average) - 2 Cards", 29},
        GameStartCase{2, 4, 3, 2, "Player Against Computer Game (average/professional) - 2 Cards", 29},
        GameStartCase{2, 5, 3, 2, "Player Against Computer Game (professional) - 2 Cards", 29}),
    [](const auto& info) {
      // Names must be unique within the suite. Type and digit together are, as in Type3Digit4,
      // while digit 4 alone occurs with all three types.
      return "Type" + std::to_string(info.param.gameType) + "Digit" + std::to_string(info.param.digit);
    });

TEST(GameStartAfterSetSize, AComputerGameIsPlayedWithPairsWhateverTheDigitRowShowedBefore) {
  ProgramHarness h;
  h.startToTitle();
  // Clicked before the computer game is chosen, so a set size left over from here would show below
  // as an item index above 0.
  h.clickControl(h.ui().picture("Imagec5tom"));
  h.startGame(2, 4);
  EXPECT_EQ(h.ui().Paneltext->caption(), "Player Against Computer Game (average/professional) - 2 Cards");
  EXPECT_EQ(h.state().CardsPerSet, 2);
  EXPECT_EQ(h.ui().RaGrCards->itemIndex(), 0);
}

TEST(BackToTitle, TheMenuPictureBringsBackTheTitleScreenAndItsMusic) {
  ProgramHarness h;
  h.startToTitle();
  h.startGame(1, 2);
  h.sound.take();
  h.clickControl(*h.ui().Imagemenu);
  const view::MainControls& ui = h.ui();
  // The log was emptied after the game start, so this is the complete list in order, not just its
  // end as in GameStart.
  EXPECT_EQ(h.sound.take(), (std::vector<SoundRequest>{{"Play", snd::Click},
                                                       {"Replay", snd::SceneChange},
                                                       {"Stop", snd::GameMusic},
                                                       {"PlayLooped", snd::TitleMusic}}));
  EXPECT_TRUE(ui.NewPanel->visible());
  EXPECT_TRUE(ui.PanelVal->visible());
  EXPECT_TRUE(ui.imageanim->visible());
  EXPECT_FALSE(ui.Imagemenu->visible());
  EXPECT_FALSE(ui.Paneltext->visible());
  EXPECT_FALSE(ui.New->enabled());
  EXPECT_TRUE(ui.OK->enabled());
  EXPECT_TRUE(ui.TimerOm->enabled());
  // The casts give the braced list one element type, whatever the pictures' own classes are.
  for (tk::Control* c : {static_cast<tk::Control*>(ui.Imagestart), static_cast<tk::Control*>(ui.Imagehigh),
                         static_cast<tk::Control*>(ui.Imagequit), static_cast<tk::Control*>(ui.Imageok)})
    EXPECT_TRUE(c->visible()) << c->name();
}

TEST(BackToTitle, ASecondGameStartsClean) {
  ProgramHarness h;
  h.startToTitle();
  h.startGame(3, 2);
  for (int p : h.positionsOf(1)) h.clickCard(p);
  h.advance(2000);
  EXPECT_EQ(h.ui().ScOne->caption(), "1");
  // One card of a pair leaves a turn half done, so the next start has an unfinished turn to clear
  // as well as a score.
  h.clickCard(h.positionsOf(2)[0]);
  h.clickControl(*h.ui().Imagemenu);
  h.startGame(1, 2);
  EXPECT_EQ(h.ui().ScOne->caption(), "0");
  EXPECT_EQ(h.ui().Errors->caption(), "0");
  EXPECT_EQ(h.state().SetsFound, 0);
  for (int p = 1; p <= 28; ++p) {
    EXPECT_EQ(h.state().SeenValue[p], 0);
    EXPECT_TRUE(h.ui().cardPanel[p]->visible());
  }
  EXPECT_FALSE(h.ui().PanelPlayer->visible());
  // A one-player start hides the panel without touching this caption, which is why GameStart
  // checks Label4 for the other two types only.
  EXPECT_EQ(h.ui().Label4->caption(), "Player Two") << "kept, hidden";
}

TEST(BackToTitle, AGameAfterAFinishedOneBringsBackTheBoardPictureAndHidesTheArrow) {
  ProgramHarness h;
  h.startToTitle();
  h.startGame(3, 7);
  // Ends when clickableSet() returns 0. Each pass turns all seven cards of a set and lets the
  // clock run on before the next set is asked for; 28 / 7 makes four sets.
  while (int v = h.clickableSet()) {
    for (int p : h.positionsOf(v)) h.clickCard(p);
    h.advance(2000);
  }
  // Preconditions: unless the finished game has hidden the picture and shown the arrow, the checks
  // after the next start would pass without anything having been put back.
  ASSERT_EQ(h.state().SetsFound, 4);
  ASSERT_FALSE(h.ui().Bakgrund2->visible());
  ASSERT_TRUE(h.ui().Imagepil->visible());
  h.clickControl(*h.ui().Imagemenu);
  h.startGame(3, 2);
  EXPECT_TRUE(h.ui().Bakgrund2->visible());
  EXPECT_FALSE(h.ui().Imagepil->visible());
  EXPECT_EQ(h.ui().SpelPanel->caption(), "") << "the result message of the game before";
}

}  // namespace

// A game start names the faces of its deal, each as a turned card shows it (200 x 120 inside two
// bevels), so that the screen can get them ready; the title screen names none, as the board's
// faces are not seen again before the next deal.
TEST(ComingFaces, AGameNamesItsDealtFacesAndTheTitleNone) {
  ProgramHarness h;
  std::vector<tk::ComingPictures> named;
  h.application().onPicturesComing = [&](const tk::ComingPictures& c) { named.push_back(c); };
  h.startToTitle();
  // Pairs fill the board with 28 / 2 = 14 sets. Sets of 6 go into 28 four times, using 24
  // positions.
  const std::pair<int, int> setsByDigit[] = {{2, 14}, {6, 4}};
  for (const auto& [digit, sets] : setsByDigit) {
    // Drops what the title screen, or the round before, has announced, so that index 0 is this
    // game's start and index 1 the return to the title.
    named.clear();
    h.startGame(1, digit);
    ASSERT_EQ(named.size(), 1u) << digit;
    ASSERT_EQ(named[0].size(), static_cast<std::size_t>(sets)) << digit;
    for (int v = 1; v <= sets; ++v) {
      // Card values count from 1 and the list from 0. The announced order is that of the values,
      // so value v stands at v - 1.
      const tk::ComingPicture& face = named[0][v - 1];
      EXPECT_EQ(face.image, h.state().FaceTable[v].picture->image()) << v;
      EXPECT_EQ((std::tuple{face.width, face.height, face.insideLines}), (std::tuple{200, 120, 2})) << v;
    }
    h.clickControl(*h.ui().Imagemenu);
    ASSERT_EQ(named.size(), 2u);
    EXPECT_TRUE(named[1].empty());
  }
}
