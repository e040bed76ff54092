#pragma once
// The rules of play: the deal, turning cards, and resolving a complete turn, acting on the
// main window's controls.
#include <functional>

#include "game/GameState.h"
#include "sound/SoundPlayer.h"
#include "toolkit/Random.h"
#include "view/MainControls.h"

namespace game {

class GameRules {
 public:
  GameRules(GameState& state, const view::MainControls& ui, snd::SoundPlayer& sound, tk::Random& random);

  // Called at the end of a One Player game.
  std::function<void()> CheckHighScore;

  void DealCards();
  // The click handler of card picture n, bound to each of the 28 pictures with its number.
  void ImageClick(int n);
  void RevealCard(int p);
  void Timer1Timer();
  void TurnAllCardsDown();

 private:
  bool computersTurn() const;
  void blockBoard(bool blocked);
  void placeValues(int sets, int inPlay);
  void chooseFaces();
  bool turnIsMatch() const;
  void Match();
  void Miss();
  void passTurn();
  void EndOfGame();

  GameState& s_;
  const view::MainControls& ui_;
  snd::SoundPlayer& sound_;
  tk::Random& random_;
};

}  // namespace game
