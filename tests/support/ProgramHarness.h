#pragma once
// The whole program on a virtual clock, with recorded sound and error boxes: tests start it,
// click at window coordinates through the real hit-testing, and advance time.
#include <filesystem>
#include <optional>
#include <vector>

#include "app/Program.h"
#include "tests/support/RecordedErrorBox.h"
#include "tests/support/RecordingSound.h"
#include "tests/support/SeededRandom.h"
#include "tests/support/TestPictures.h"
#include "toolkit/Clock.h"

namespace testing_support {

class ProgramHarness {
 public:
  explicit ProgramHarness(std::uint32_t seed = 1, int screenWidth = 1024, int screenHeight = 768);
  // A program whose data folder is `dataDir` (empty: the current folder), which it leaves as it is.
  ProgramHarness(std::filesystem::path dataDir, std::uint32_t seed);
  ~ProgramHarness();

  tk::VirtualClock clock;
  RecordedErrorBox errors;
  RecordingSound sound;
  SeededRandom random;
  TestPictures pictures;
  std::filesystem::path dir;
  std::unique_ptr<app::Program> program;
  int screenWidth, screenHeight;

  app::TForm1& main() { return *program->mainWindow(); }
  const view::MainControls& ui() { return main().controls(); }
  game::GameState& state() { return program->shared().game; }
  tk::Application& application() { return program->application(); }

  // Moves time forward by ms, firing timers when due.
  void advance(int ms);
  // Starts the program and runs it until the title screen is up.
  void startToTitle();
  // Clicks the main window at window coordinates.
  void clickAt(tk::Point p);
  // Clicks the middle of the part of a control that is not covered; fails the test if none is.
  void clickControl(const tk::Control& c);
  // A point where the topmost control is `c`, if any.
  std::optional<tk::Point> visiblePoint(const tk::Control& c);
  // Clicks card position p where it shows.
  void clickCard(int p);
  // Chooses on the menu bar and starts a game through the start picture.
  void startGame(int gameTypeMenuChoice, int digit);
  // The positions holding value v.
  std::vector<int> positionsOf(int v);
  // A set still on the board whose cards can all be clicked now, as a player would pick one; 0 if none.
  int clickableSet();
  // The cards of a set still on the board that can all be clicked now and overlap none of each
  // other, so that each still shows when the others are turned; empty if there is none.
  std::vector<int> setApart();
  // Plays a One Player game of `digit` cards per set to its end: `wrongMoves` misses first, then
  // every set as a player would pick it, for at most 28 turns.
  void playOnePlayerGame(int digit, int wrongMoves);

 private:
  bool ownsDir_ = true;
};

}  // namespace testing_support
