// Resolving a complete turn two seconds after its last pick: a set leaves the board and scores,
// a miss turns every card down and passes the turn; the last set ends the game.
#include "game/Captions.h"
#include "game/GameRules.h"
#include "game/SetSizes.h"
#include "sound/SoundNumbers.h"

namespace game {

void GameRules::TurnAllCardsDown() {
  for (int p = 1; p <= positions; ++p) {
    ui_.cardPanel[p]->setBevels(tk::Bevel::None, tk::Bevel::None);
    ui_.cardImage[p]->assign(*ui_.Back);
  }
}

// All first CardsPerSet picks hold positions with one value that is not 0. An empty slot
// among them reads no value and makes the turn a miss.
bool GameRules::turnIsMatch() const {
  const int c = s_.CardsPerSet;
  if (c < 1 || c > maxCardsPerSet) return false;
  for (int k = 1; k <= c; ++k)
    if (s_.TurnPicks[k] == 0) return false;
  const int first = s_.CardValue[s_.TurnPicks[1]];
  if (first == 0) return false;
  for (int k = 2; k <= c; ++k)
    if (s_.CardValue[s_.TurnPicks[k]] != first) return false;
  return true;
}

void GameRules::Timer1Timer() {
  if (computersTurn()) blockBoard(true);
  s_.ComputerPickCount = 0;
  s_.ComputerPlan.fill(0);
  if (ui_.RaGrMusic->itemIndex() == 0 && ui_.New->enabled()) sound_.play(snd::GameMusic);
  if (turnIsMatch())
    Match();
  else
    Miss();
  ui_.Timer1->stop();
  if (s_.SetsFound == setSize(s_.CardsPerSet).sets) EndOfGame();
  if (!computersTurn()) blockBoard(false);
  for (int k = 1; k <= s_.CardsPerSet && k <= maxCardsPerSet; ++k) s_.TurnPicks[k] = 0;
  for (int p = 1; p <= positions; ++p) ui_.cardImage[p]->setEnabled(true);
}

void GameRules::Match() {
  ++s_.SetsFound;
  sound_.replay(snd::SetFound);
  incrementCaption(ui_.Player->caption() == "Player One" ? *ui_.ScOne : *ui_.ScTwo);
  for (int k = 1; k <= s_.CardsPerSet; ++k) {
    if (int q = s_.TurnPicks[k]; q != 0) {
      s_.OnBoard[q] = 0;
      ui_.cardPanel[q]->hide();
    }
    if (computersTurn() && s_.SetsFound < 14) ui_.TimerComp->start();
  }
}

void GameRules::Miss() {
  sound_.replay(snd::Miss);
  passTurn();
  TurnAllCardsDown();
}

void GameRules::passTurn() {
  tk::Label& player = *ui_.Player;
  switch (s_.GameType) {
    case 1:
      player.setCaption("");
      incrementCaption(*ui_.Errors);
      break;
    case 2:
      player.setCaption(player.caption() == "Player One" ? "Player Two" : "Player One");
      break;
    case 3:
      if (player.caption() == "Player One") {
        player.setCaption("Computer");
        if (s_.SetsFound < 14) {
          ui_.TimerComp->start();
          blockBoard(true);
        }
      } else {
        player.setCaption("Player One");
      }
      break;
    default:
      break;
  }
}

void GameRules::EndOfGame() {
  sound_.replay(snd::SceneChange);
  ui_.Player->setCaption("");
  ui_.Bakgrund2->hide();
  ui_.Imagepil->show();
  const int a = captionToInt(ui_.ScOne->caption());
  const int b = captionToInt(ui_.ScTwo->caption());
  tk::Panel& board = *ui_.SpelPanel;
  switch (s_.GameType) {
    case 1:
      board.setCaption("You Had " + ui_.Errors->caption() + " Errors");
      break;
    case 2:
      board.setCaption(a > b ? "Winner: Player One!" : a < b ? "Winner: Player Two!" : "No Winner!");
      break;
    case 3:
      board.setCaption(a > b ? "Winner: Player One!" : a < b ? "Winner: Computer!" : "No Winner!");
      break;
    default:
      break;
  }
  if (s_.GameType == 1 && CheckHighScore) CheckHighScore();
}

}  // namespace game
