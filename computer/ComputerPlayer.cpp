/*
 * Picks the computer's cards on timer ticks, counting them in the shared game state. The first
 * tick searches the remembered values for a pair, random draws fill a plan left at 0, and each
 * pick goes through the rules' ImageClick. When the count reaches CardsPerSet, Timer1 takes over.
 */
#include "computer/ComputerPlayer.h"

namespace computer {

void ComputerPlayer::TimerCompTimer() {
  ui_.form->setWindowCursor(tk::Cursor::No);
  if (s_.ComputerPickCount == s_.CardsPerSet) {
    ui_.form->setWindowCursor(tk::Cursor::Default);
    ui_.SpelPanel->setEnabled(false);
    ui_.Timer1->start();
    ui_.TimerComp->stop();
    return;
  }
  ++s_.ComputerPickCount;
  const bool first = s_.ComputerPickCount == 1;
  if (first) searchMemory();
  // searchMemory never clears the plan, so both entries must be 0 before the first tick or old
  // positions get played.
  if (s_.ComputerPlan[0] == 0 || s_.ComputerPlan[1] == 0) {
    if (first)
      s_.ComputerPlan[0] = randomCardOnBoard(0);
    else
      s_.ComputerPlan[1] = randomCardOnBoard(s_.ComputerPlan[0]);
  }
  const int n = first ? s_.ComputerPlan[0] : s_.ComputerPlan[1];
  if (n >= 1 && n <= game::positions && ui_.cardPanel[n]->visible()) rules_.ImageClick(n);
}

bool ComputerPlayer::takesRememberedPair() {
  const int range = memoryDrawRange(ui_.RaGrLevel->itemIndex());
  // Testing for 0 first keeps below() from being called with an empty range.
  return range == 0 || random_.below(range) == 1;
}

// Every ordered pair of remembered equal cards still on the board gets its own chance; the last
// one taken in scan order wins.
void ComputerPlayer::searchMemory() {
  for (int i = 1; i <= game::positions; ++i) {
    for (int j = 1; j <= game::positions; ++j) {
      if (i == j || s_.SeenValue[i] == 0 || s_.SeenValue[j] != s_.SeenValue[i] || s_.OnBoard[i] != 1 ||
          s_.OnBoard[j] != 1)
        continue;
      // At range 0 with only 3 and 9 matching, (9,3) overwrites (3,9), so 9 is turned first.
      if (takesRememberedPair()) {
        s_.ComputerPlan[0] = i;
        s_.ComputerPlan[1] = j;
      }
    }
  }
}

int ComputerPlayer::randomCardOnBoard(int avoid) {
  // Ends only if some card other than `avoid` is still on the board.
  for (;;) {
    int p = 1 + random_.below(game::positions);
    if (s_.OnBoard[p] == 1 && p != avoid) return p;
  }
}

}  // namespace computer
