// Turning a card face up and recording it as a pick of the current turn.
#include "game/GameRules.h"
#include "sound/SoundNumbers.h"

namespace game {

bool GameRules::computersTurn() const { return ui_.Player->caption() == "Computer"; }

void GameRules::blockBoard(bool blocked) { ui_.SpelPanel->setEnabled(!blocked); }

void GameRules::ImageClick(int n) {
  // A card cannot be clicked into two slots of one turn; Timer1Timer enables the pictures again.
  ui_.cardImage[n]->setEnabled(false);
  RevealCard(n);
  ui_.cardPanel[n]->setBevels(tk::Bevel::Raised, tk::Bevel::Lowered);
  ui_.cardPanel[n]->bringToFront();
}

void GameRules::RevealCard(int p) {
  if (computersTurn()) blockBoard(true);
  sound_.replay(snd::CardTurned);
  for (int k = 1; k <= maxCardsPerSet; ++k) {
    if (s_.TurnPicks[k] == 0) {
      s_.TurnPicks[k] = p;
      break;
    }
  }
  int v = s_.CardValue[p];
  // Positions outside the deal hold 0, such as 28 with three cards per set, and get no picture.
  if (v >= 1 && v <= faceTableSize && s_.FaceTable[v].picture) ui_.cardImage[p]->assign(*s_.FaceTable[v].picture);
  s_.SeenValue[p] = s_.CardValue[p];

  int last = s_.CardsPerSet;
  // Slots fill from 1 upward, so the last one decides: with three per set, picks 5 and 9 leave
  // slot 3 at 0.
  bool complete = last >= 1 && last <= maxCardsPerSet && s_.TurnPicks[last] != 0;
  if (!complete) {
    ui_.Timer1->stop();
  } else if (!computersTurn()) {
    ui_.Timer1->start();
    // The board stays blocked until Timer1Timer has resolved this turn.
    blockBoard(true);
  }
}

}  // namespace game
