#pragma once
// The high-score panel: opening and closing it, taking a name for a qualifying One Player
// result, and the two small animations of its timer (the rank highlight and the blinking result).
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/GameState.h"
#include "highscore/HighScoreFile.h"
#include "highscore/HighScoreTable.h"
#include "highscore/ResultEntry.h"
#include "sound/SoundPlayer.h"
#include "view/MainControls.h"

namespace highscore {

class HighScorePanel {
 public:
  HighScorePanel(HighScoreTable& table, const game::GameState& game, const view::MainControls& ui,
                 snd::SoundPlayer& sound, std::filesystem::path dir)
      : table_(table), game_(game), ui_(ui), sound_(sound), file_(std::move(dir)) {}

  // Runs after a name was saved, to bring up the title screen.
  std::function<void()> NewClick;

  void LoadHighScores();
  void CheckHighScore();
  void HightextKeyDown(int key);
  void SaveHighScores();
  void ButtonHighClick();
  void ButtonokClick();
  void Timer3Timer();

 private:
  // A qualifying result waiting for its name: the values of the game that made it.
  struct PendingResult {
    Result result;
    std::string errorsCaption;
  };

  StoredList shownList() const;
  void show(StoredList list);

  HighScoreTable& table_;
  const game::GameState& game_;
  const view::MainControls& ui_;
  snd::SoundPlayer& sound_;
  HighScoreFile file_;
  std::optional<PendingResult> pending_;
  std::vector<NamedResult> entered_;  // every result of this run, for each save to enter again
};

}  // namespace highscore
