#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "sound/SoundNumbers.h"
#include "tests/support/ProgramHarness.h"
#include "view/MenuBarTable.h"

namespace {

using testing_support::ProgramHarness;
using testing_support::SoundRequest;

// Each option of the menu bar: the key tests use for it, its click target and its mark.
struct Option {
  std::string_view key, target, mark;
};
constexpr Option options[] = {
    {"1P", "ImageOnePlayerTom", "ImageOnePlayer"},
    {"PC", "Imageplayercomputertom", "Imageplayercomputer"},
    {"PP", "Imageplayerplayertom", "Imageplayerplayer"},
    {"1", "Imagec1tom", "Imagec1"},
    {"2", "imagec2tom", "Imagec2"},
    {"3", "Imagec3tom", "Imagec3"},
    {"4", "Imagec4tom", "Imagec4"},
    {"5", "Imagec5tom", "Imagec5"},
    {"6", "Imagec6tom", "Imagec6"},
    {"7", "Imagec7tom", "Imagec7"},
    {"on", "ImageOnMusictom", "ImageOnMusic"},
    {"off", "ImageOffMusicTom", "ImageOffMusic"},
};

const Option& option(std::string_view key) {
  return *std::find_if(std::begin(options), std::end(options), [&](const Option& o) { return o.key == key; });
}

// Where a player clicks an option: the middle of its click target's place on the menu bar, or
// the middle of its top row.
tk::Point spotInBar(const Option& o, bool topRow = false) {
  for (const view::MenuPicture& m : view::menuBarPictures)
    if (m.name == o.target) return {m.left + m.width / 2, topRow ? m.top : m.top + m.height / 2};
  ADD_FAILURE() << "no menu picture " << o.target;
  return {};
}

bool requested(const std::vector<SoundRequest>& sounds, const SoundRequest& r) {
  return std::find(sounds.begin(), sounds.end(), r) != sounds.end();
}

class Menu : public ::testing::Test {
 protected:
  ProgramHarness h;
  void SetUp() override {
    h.startToTitle();
    h.sound.take();
  }
  tk::Picture& pic(const std::string& name) { return h.ui().picture(name); }
  void click(const std::string& name) { h.clickControl(pic(name)); }

  tk::Point spot(std::string_view key, bool topRow = false) {
    const tk::Rect bar = h.ui().PanelVal->windowRect();
    const tk::Point p = spotInBar(option(key), topRow);
    return {bar.x + p.x, bar.y + p.y};
  }
  // A moment on the title screen, then a click at an option's place; the sounds the click asked for.
  std::vector<SoundRequest> clickAt(std::string_view key, bool topRow = false) {
    h.advance(120);
    h.sound.take();
    h.clickAt(spot(key, topRow));
    return h.sound.take();
  }

  // What answers at each option's place: M its mark, t its click target, . nothing that takes a
  // click, ? something else. Game types, digits 1 to 7, music on and off.
  std::string menuView() {
    std::string view;
    for (const Option& o : options) {
      if (o.key == "1" || o.key == "on") view += ' ';
      const tk::Control* top = h.main().controlAt(spot(o.key));
      if (top == &pic(std::string(o.mark)))
        view += 'M';
      else if (top == &pic(std::string(o.target)))
        view += 't';
      else
        view += top && top->onClick ? '?' : '.';
    }
    return view;
  }
  std::vector<int> indexes() {
    const view::MainControls& ui = h.ui();
    return {ui.RaGrGame->itemIndex(), ui.RaGrCards->itemIndex(), ui.RaGrLevel->itemIndex(), ui.RaGrMusic->itemIndex()};
  }

  // The digit marks and click targets that show, as "m3" for the mark of 3 and "t4" for the target of 4.
  std::string digitRow() {
    std::string row;
    for (int d = 1; d <= 7; ++d) {
      const std::string digit = std::to_string(d);
      const Option& o = option(digit);
      if (pic(std::string(o.mark)).visible()) row += "m" + digit + " ";
      if (pic(std::string(o.target)).visible()) row += "t" + digit + " ";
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
  EXPECT_EQ(menuView(), "Mtt .Mttttt Mt");
}

// Clicks at option places from the start of the title screen, and what the menu then shows.
struct MenuCase {
  const char* name;
  std::vector<std::string_view> clicks;
  const char* view;          // as menuView() gives it
  std::vector<int> indexes;  // RaGrGame, RaGrCards, RaGrLevel, RaGrMusic
  // Click sounds of the last click: one per handler run, a setter that changes an index running
  // its group's handler once more, nested.
  int clickSounds;
  friend void PrintTo(const MenuCase& c, std::ostream* os) { *os << c.name; }
};

class MenuClicks : public Menu, public ::testing::WithParamInterface<MenuCase> {};

TEST_P(MenuClicks, ShowTheChoiceAndStoreIt) {
  const MenuCase& c = GetParam();
  std::vector<SoundRequest> sounds;
  for (std::string_view key : c.clicks) {
    sounds = clickAt(key);
    EXPECT_TRUE(requested(sounds, {"Play", snd::Click})) << "no click sound for " << key;
  }
  EXPECT_EQ(std::count(sounds.begin(), sounds.end(), SoundRequest{"Play", snd::Click}), c.clickSounds);
  EXPECT_EQ(menuView(), c.view);
  EXPECT_EQ(indexes(), c.indexes);
  const bool levelMode = c.indexes[0] == 1;
  EXPECT_EQ(pic("ImageLevelmeny").visible(), levelMode);
  if (levelMode) {
    EXPECT_EQ(h.state().CardsPerSet, 2);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Options, MenuClicks,
    ::testing::Values(MenuCase{"Computer", {"PC"}, "tMt Mtttt.. Mt", {1, 0, 0, 0}, 4},
                      MenuCase{"TwoPlayers", {"PP"}, "ttM .Mttttt Mt", {2, 0, 0, 0}, 4},
                      MenuCase{"BackToOnePlayer", {"PC", "1P"}, "Mtt .Mttttt Mt", {0, 0, 0, 0}, 4},
                      MenuCase{"Cards3", {"3"}, "Mtt .tMtttt Mt", {0, 1, 0, 0}, 2},
                      MenuCase{"Cards4", {"4"}, "Mtt .ttMttt Mt", {0, 2, 0, 0}, 2},
                      MenuCase{"Cards5", {"5"}, "Mtt .tttMtt Mt", {0, 3, 0, 0}, 2},
                      MenuCase{"Cards6", {"6"}, "Mtt .ttttMt Mt", {0, 4, 0, 0}, 2},
                      MenuCase{"Cards7", {"7"}, "Mtt .tttttM Mt", {0, 5, 0, 0}, 2},
                      MenuCase{"Cards2Again", {"7", "2"}, "Mtt .Mttttt Mt", {0, 0, 0, 0}, 2},
                      MenuCase{"TwoPlayersCards6", {"PP", "6"}, "ttM .ttttMt Mt", {2, 4, 0, 0}, 2},
                      MenuCase{"Level2", {"PC", "2"}, "tMt tMttt.. Mt", {1, 0, 1, 0}, 2},
                      MenuCase{"Level3", {"PC", "3"}, "tMt ttMtt.. Mt", {1, 0, 2, 0}, 2},
                      MenuCase{"Level4", {"PC", "4"}, "tMt tttMt.. Mt", {1, 0, 3, 0}, 2},
                      MenuCase{"Level5", {"PC", "5"}, "tMt ttttM.. Mt", {1, 0, 4, 0}, 2},
                      MenuCase{"Level1Again", {"PC", "3", "1"}, "tMt Mtttt.. Mt", {1, 0, 0, 0}, 2},
                      MenuCase{"FiveCardsThenComputer", {"5", "PC"}, "tMt Mtttt.. Mt", {1, 0, 0, 0}, 5},
                      MenuCase{"LevelThenOnePlayer", {"PC", "4", "1P"}, "Mtt .Mttttt Mt", {0, 0, 3, 0}, 4},
                      MenuCase{"LevelThenTwoTypeChanges", {"PC", "4", "PP", "PC"}, "tMt Mtttt.. Mt", {1, 0, 0, 0}, 5},
                      MenuCase{"MusicOffByItsTarget", {"off"}, "Mtt .Mttttt tM", {0, 0, 0, 1}, 2},
                      MenuCase{"MusicOffByTheOnMark", {"on"}, "Mtt .Mttttt tM", {0, 0, 0, 1}, 2},
                      MenuCase{"MusicOnByItsTarget", {"off", "on"}, "Mtt .Mttttt Mt", {0, 0, 0, 0}, 2},
                      MenuCase{"MusicOnByTheOffMark", {"off", "off"}, "Mtt .Mttttt Mt", {0, 0, 0, 0}, 2},
                      MenuCase{
                          "MusicKeptAcrossGameTypes", {"off", "PC", "3", "PP"}, "ttM .Mttttt tM", {2, 0, 2, 1}, 4}),
    [](const auto& info) { return std::string(info.param.name); });

// A click at a place that is already the choice, or not on offer: no handler runs.
struct IdleCase {
  const char* name;
  std::vector<std::string_view> before;
  std::string_view click;
  bool topRow = false;  // the click target's top row, which some marks leave uncovered
  friend void PrintTo(const IdleCase& c, std::ostream* os) { *os << c.name; }
};

class IdleClicks : public Menu, public ::testing::WithParamInterface<IdleCase> {};

TEST_P(IdleClicks, ChangeNothingAndPlayNothing) {
  const IdleCase& c = GetParam();
  for (std::string_view key : c.before) clickAt(key);
  const std::string view = menuView();
  const std::vector<int> stored = indexes();
  EXPECT_EQ(clickAt(c.click, c.topRow), std::vector<SoundRequest>{});
  EXPECT_EQ(menuView(), view);
  EXPECT_EQ(indexes(), stored);
}

INSTANTIATE_TEST_SUITE_P(
    Options, IdleClicks,
    ::testing::Values(IdleCase{"OnePlayerMarkAtStart", {}, "1P"}, IdleCase{"Cards2MarkAtStart", {}, "2"},
                      IdleCase{"ComputerMark", {"PC"}, "PC"}, IdleCase{"TwoPlayersMark", {"PP"}, "PP"},
                      IdleCase{"Cards7Mark", {"7"}, "7"}, IdleCase{"Level1Mark", {"PC"}, "1"},
                      IdleCase{"Level4Mark", {"PC", "4"}, "4"}, IdleCase{"Digit6InLevelMode", {"PC"}, "6"},
                      IdleCase{"Digit7InLevelMode", {"PC", "3"}, "7"}, IdleCase{"Digit1InSetSizeMode", {"5"}, "1"},
                      IdleCase{"ComputerMarkTopRow", {"PC"}, "PC", true},
                      IdleCase{"TwoPlayersMarkTopRow", {"PP"}, "PP", true},
                      IdleCase{"Cards5MarkTopRow", {"5"}, "5", true},
                      IdleCase{"Level3MarkTopRow", {"PC", "3"}, "3", true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Menu, ADigitSetsTheSetSizeAndTheNestedRunSoundsTheClickTwice) {
  click("Imagec5tom");
  EXPECT_EQ(h.ui().RaGrCards->itemIndex(), 3);
  EXPECT_EQ(digitRow(), "t2 t3 t4 m5 t6 t7 ");
  EXPECT_EQ(h.sound.take(), (std::vector<SoundRequest>{{"Play", snd::Click}, {"Play", snd::Click}}));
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
  EXPECT_TRUE(requested(sounds, {"Stop", snd::GameMusic}));
  EXPECT_FALSE(requested(sounds, {"Replay", snd::GameMusic}));
}

}  // namespace
