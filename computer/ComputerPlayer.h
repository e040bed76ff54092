#pragma once
// The computer's turn in a Player/Computer game, one step per tick: the first card, the second
// card, then the hand-over to turn resolution. It remembers every card shown and, by its level,
// sometimes uses that memory.
#include "game/GameRules.h"
#include "game/GameState.h"
#include "toolkit/Random.h"
#include "view/MainControls.h"

namespace computer {

// The range of the draw that decides whether a remembered pair is taken (taken on a 1);
// 0 means always taken.
inline constexpr int memoryDrawRange(int levelIndex) {
  constexpr int ranges[] = {20, 15, 10, 5, 0};
  return levelIndex >= 0 && levelIndex < 5 ? ranges[levelIndex] : 0;
}

class ComputerPlayer {
 public:
  ComputerPlayer(game::GameState& state, const view::MainControls& ui, game::GameRules& rules, tk::Random& random)
      : s_(state), ui_(ui), rules_(rules), random_(random) {}

  void TimerCompTimer();

 private:
  bool takesRememberedPair();
  void searchMemory();
  int randomCardOnBoard(int avoid);

  game::GameState& s_;
  const view::MainControls& ui_;
  game::GameRules& rules_;
  tk::Random& random_;
};

}  // namespace computer
