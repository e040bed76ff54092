#pragma once
// The program-wide instances: the game on the board, the high-score table and the title
// screen's tick counter. The program owns them for its whole run.
#include <cstdint>

#include "game/GameState.h"
#include "highscore/HighScoreTable.h"

namespace app {

struct SharedState {
  game::GameState game;
  highscore::HighScoreTable highScores;
  std::int32_t TitleTick = 0;
};

}  // namespace app
