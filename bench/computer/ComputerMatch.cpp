#include "bench/computer/ComputerMatch.h"

#include <string>

#include "sound/SoundNumbers.h"

namespace computer_bench {

ComputerMatch::ComputerMatch(std::uint32_t seed, int level) : h_(seed), level_(level) { h_.startToTitle(); }

GameResult ComputerMatch::playGame() {
  if (optionsChosen_) {
    h_.clickAt(*h_.visiblePoint(*h_.ui().Imagestart));
  } else {
    h_.startGame(2, level_);  // the menu choices stay for the games after this one
    optionsChosen_ = true;
  }
  person_.newGame();
  h_.sound.take();
  const view::MainControls& ui = h_.ui();
  // A game takes well under 200 turns of at most 3.5 s each.
  for (int step = 0; step < 2000 && h_.state().SetsFound < 14; ++step) {
    if (ui.Player->caption() == "Player One" && ui.SpelPanel->enabled()) person_.playTurn();
    h_.advance(500);
    person_.watch();
  }
  GameResult result{std::stoi(ui.ScOne->caption()), std::stoi(ui.ScTwo->caption()), h_.state().SetsFound == 14};
  for (const testing_support::SoundRequest& r : h_.sound.take())
    if (r.op == "Replay" && r.sound == snd::CardTurned) ++result.cardsTurned;
  if (result.ended) h_.clickAt(*h_.visiblePoint(*ui.Imagemenu));
  return result;
}

}  // namespace computer_bench
