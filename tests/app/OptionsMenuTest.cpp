#include <gtest/gtest.h>

#include <map>

#include "sound/SoundNumbers.h"
#include "tests/support/ProgramHarness.h"

namespace {

using testing_support::ProgramHarness;
using testing_support::SoundRequest;

class Menu : public ::testing::Test {
 protected:
  ProgramHarness h;
  void SetUp() override {
    h.startToTitle();
    h.sound.take();
  }
  tk::Picture& pic(const std::string& name) { return h.ui().picture(name); }
  void click(const std::string& name) { h.clickControl(pic(name)); }
  // The digit marks and click targets that show, as "m3" for the mark of 3 and "t4" for the target of 4.
  std::string digitRow() {
    std::string row;
    for (int d = 1; d <= 7; ++d) {
      if (pic("Imagec" + std::to_string(d)).visible()) row += "m" + std::to_string(d) + " ";
      if (pic((d == 2 ? "imagec" : "Imagec") + std::to_string(d) + "tom").visible()) row += "t" + std::to_string(d) + " ";
    }
    return row;
  }
};

TEST_F(Menu, StartsWithOnePlayerTwoCardsAndMusicOn) {
  EXPECT_TRUE(pic("ImageOnePlayer").visible());
  EXPECT_FALSE(pic("Imageplayercomputer").visible());
  EXPECT_EQ(digitRow(), "m2 t2 t3 t4 t5 t6 t7 ");
  EXPECT_TRUE(pic("ImageOnMusic").visible());
  EXPECT_TRUE(pic("ImageOffMusicTom").visible());
  EXPECT_FALSE(pic("ImageLevelmeny").visible());
}

TEST_F(Menu, ClickingTheCurrentChoiceDoesNothing) {
  click("ImageOnePlayer");
  click("Imagec2");
  EXPECT_TRUE(h.sound.take().empty());
  EXPECT_EQ(digitRow(), "m2 t2 t3 t4 t5 t6 t7 ");
}

TEST_F(Menu, ADigitSetsTheSetSizeAndTheNestedRunSoundsTheClickTwice) {
  click("Imagec5tom");
  EXPECT_EQ(h.ui().RaGrCards->itemIndex(), 3);
  EXPECT_EQ(digitRow(), "t2 t3 t4 m5 t6 t7 ");
  EXPECT_EQ(h.sound.take(), (std::vector<SoundRequest>{{"Play", snd::Click}, {"Play", snd::Click}}));
}

TEST_F(Menu, TheComputerGameSwitchesTheDigitRowToLevelsAndBack) {
  click("Imagec5tom");
  click("Imageplayercomputertom");
  EXPECT_TRUE(pic("ImageLevelmeny").visible());
  EXPECT_TRUE(pic("Imageplayercomputer").visible());
  EXPECT_TRUE(pic("ImageOnePlayerTom").visible());
  EXPECT_EQ(h.ui().RaGrGame->itemIndex(), 1);
  EXPECT_EQ(h.ui().RaGrCards->itemIndex(), 0);
  EXPECT_EQ(h.ui().RaGrLevel->itemIndex(), 0);
  EXPECT_EQ(h.state().CardsPerSet, 2);
  EXPECT_EQ(digitRow(), "m1 t2 t3 t4 t5 ") << "level 1 marked, 6 and 7 gone";

  click("Imagec4tom");
  EXPECT_EQ(h.ui().RaGrLevel->itemIndex(), 3);
  EXPECT_EQ(digitRow(), "t1 t2 t3 m4 t5 ");
  click("Imagec1tom");
  EXPECT_EQ(h.ui().RaGrLevel->itemIndex(), 0);

  click("ImageOnePlayerTom");
  EXPECT_FALSE(pic("ImageLevelmeny").visible());
  EXPECT_EQ(digitRow(), "m2 t3 t4 t5 t6 t7 ") << "2 cards, digit 1 gone";
  EXPECT_EQ(h.ui().RaGrGame->itemIndex(), 0);
}

TEST_F(Menu, ChangingTheGameTypeTwiceResetsTheLevel) {
  click("Imageplayercomputertom");
  click("Imagec4tom");
  click("Imageplayerplayertom");
  EXPECT_TRUE(pic("Imageplayerplayer").visible());
  EXPECT_EQ(digitRow(), "m2 t3 t4 t5 t6 t7 ");
  click("Imageplayercomputertom");
  EXPECT_EQ(h.ui().RaGrLevel->itemIndex(), 0);
  EXPECT_EQ(digitRow(), "m1 t2 t3 t4 t5 ");
}

TEST_F(Menu, EitherMusicPictureFlipsTheSwitchAndOnTheTitleScreenOnlyStopsTheMusic) {
  const std::vector<SoundRequest> flip{{"Play", snd::Click}, {"Stop", snd::GameMusic}};
  click("ImageOffMusicTom");
  EXPECT_EQ(h.ui().RaGrMusic->itemIndex(), 1);
  EXPECT_TRUE(pic("ImageOffMusic").visible());
  EXPECT_TRUE(pic("ImageOnMusictom").visible());
  EXPECT_FALSE(pic("ImageOnMusic").visible());
  click("ImageOffMusic");  // the mark flips it too
  EXPECT_EQ(h.ui().RaGrMusic->itemIndex(), 0);
  EXPECT_TRUE(pic("ImageOnMusic").visible());
  // Each flip sets the index (a nested run of the switch) and so requests its sounds twice.
  auto sounds = h.sound.take();
  for (std::size_t i = 0; i < sounds.size(); i += 2)
    EXPECT_EQ(std::vector<SoundRequest>(sounds.begin() + i, sounds.begin() + i + 2), flip);
  EXPECT_EQ(sounds.size(), 8u);
}

TEST(MenuBeforeTitle, SwitchingTheMusicOnWhileTheGameFlagIsUpRestartsIt) {
  ProgramHarness h;
  h.program->start();
  h.advance(1000);  // main window up, New still enabled, title screen not yet opened
  h.sound.take();
  h.clickControl(h.ui().picture("ImageOffMusicTom"));
  h.clickControl(h.ui().picture("ImageOnMusictom"));
  auto sounds = h.sound.take();
  ASSERT_FALSE(sounds.empty());
  EXPECT_EQ(sounds.back(), (SoundRequest{"Replay", snd::GameMusic}));
}

TEST_F(Menu, ChoicesReachTheNextGame) {
  click("Imageplayerplayertom");
  click("Imagec6tom");
  click("ImageOffMusicTom");
  h.sound.take();
  h.clickControl(*h.ui().Imagestart);
  EXPECT_EQ(h.state().GameType, 2);
  EXPECT_EQ(h.state().CardsPerSet, 6);
  auto sounds = h.sound.take();
  EXPECT_NE(std::find(sounds.begin(), sounds.end(), SoundRequest{"Stop", snd::GameMusic}), sounds.end());
  EXPECT_EQ(std::find(sounds.begin(), sounds.end(), SoundRequest{"Replay", snd::GameMusic}), sounds.end());
}

}  // namespace
