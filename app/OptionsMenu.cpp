// The picture menu bar: game type, set size or computer level, and music. The choices live in
// the hidden radio groups; the marks and click targets show them.
#include <string>

#include "app/MainWindow.h"
#include "sound/SoundNumbers.h"
#include "view/CardsChoice.h"
#include "view/MenuOptions.h"

namespace app {
using view::digitMark;
using view::digitTarget;
using view::gameTypeOptions;

// The choice is stored before the call because RaGrGameClick takes it from the shared state, not
// as an argument.
void TForm1::ImageOnePlayerTomClick() {
  services_.shared.game.MenuGameChoice = 1;
  RaGrGameClick();
}

void TForm1::ImageplayercomputertomClick() {
  services_.shared.game.MenuGameChoice = 2;
  RaGrGameClick();
}

void TForm1::ImageplayerplayertomClick() {
  services_.shared.game.MenuGameChoice = 3;
  RaGrGameClick();
}

void TForm1::RaGrGameClick() {
  game::GameState& s = services_.shared.game;
  sound().play(snd::Click);
  // Choices 1 to 3 become items 0 to 2: choice 2 selects item 1, shows that option's mark and
  // hides its target, and does the reverse for the other two. Any other value keeps the item
  // already selected.
  if (s.MenuGameChoice >= 1 && s.MenuGameChoice <= 3) {
    const int chosen = s.MenuGameChoice - 1;
    ui_.RaGrGame->setItemIndex(chosen);
    for (int i = 0; i < 3; ++i) {
      menuPicture(gameTypeOptions[i].mark).setVisible(i == chosen);
      menuPicture(gameTypeOptions[i].target).setVisible(i != chosen);
    }
  }
  // Item 1 is the game against the computer, where the digits mean levels and start again at 1;
  // otherwise they mean set sizes and start at 2. MenuNumberChoice is set first because the called
  // method reads it.
  if (ui_.RaGrGame->itemIndex() == 1) {
    ui_.ImageLevelmeny->show();
    s.MenuNumberChoice = 1;
    RaGrLevelClick();
  } else {
    ui_.ImageLevelmeny->hide();
    s.MenuNumberChoice = 2;
    RaGrCardsClick();
  }
}

// A digit means a level while the level picture is visible and a set size otherwise: 4 selects
// level 4 or sets of 4. A 1 outside level mode only stores the choice.
void TForm1::digitClick(int digit) {
  services_.shared.game.MenuNumberChoice = digit;
  const bool levelMode = ui_.ImageLevelmeny->visible();
  if (digit >= 6 || (digit >= 2 && !levelMode))
    RaGrCardsClick();
  else if (levelMode)
    RaGrLevelClick();
}

// Shows the mark of `digit` and the click targets of the other digits from..to.
void TForm1::showDigit(int digit, int from, int to) {
  for (int d = from; d <= to; ++d) {
    menuPicture(digitMark(d)).setVisible(d == digit);
    menuPicture(digitTarget(d)).setVisible(d != digit);
  }
}

void TForm1::RaGrCardsClick() {
  const int d = services_.shared.game.MenuNumberChoice;
  sound().play(snd::Click);
  menuPicture("Imagec1").hide();
  menuPicture("Imagec1tom").hide();
  if (d < view::smallestSetSize || d > view::largestSetSize) return;
  // Only the radio item changes here; OKClick derives CardsPerSet from it when a game starts.
  ui_.RaGrCards->setItemIndex(view::cardsItemOfSetSize(d));
  showDigit(d, view::smallestSetSize, view::largestSetSize);
}

void TForm1::RaGrLevelClick() {
  game::GameState& s = services_.shared.game;
  sound().play(snd::Click);
  for (const char* name : {"Imagec6", "Imagec6tom", "Imagec7", "Imagec7tom"}) menuPicture(name).hide();
  s.CardsPerSet = view::computerSetSize;
  ui_.RaGrCards->setItemIndex(view::cardsItemOfSetSize(view::computerSetSize));
  const int level = s.MenuNumberChoice;
  if (level < 1 || level > 5) return;
  ui_.RaGrLevel->setItemIndex(level - 1);
  showDigit(level, 1, 5);
}

void TForm1::RaGrMusicClick() {
  tk::Picture& onTarget = menuPicture(view::musicOptions[0].target);
  tk::Picture& onMark = menuPicture(view::musicOptions[0].mark);
  tk::Picture& offTarget = menuPicture(view::musicOptions[1].target);
  tk::Picture& offMark = menuPicture(view::musicOptions[1].mark);
  // The visible target is the choice not in force, so a click switches to it. The else matters:
  // this branch shows onTarget, and a separate second test would switch straight back.
  if (offTarget.visible()) {
    ui_.RaGrMusic->setItemIndex(1);
    offTarget.hide();
    offMark.show();
    onTarget.show();
    onMark.hide();
  } else if (onTarget.visible()) {
    ui_.RaGrMusic->setItemIndex(0);
    offTarget.show();
    offMark.hide();
    onTarget.hide();
    onMark.show();
  }
  sound().play(snd::Click);
  // On the title screen switching music on starts nothing yet; OKClick reads the choice when a
  // game begins.
  if (musicOn() && gameScreenUp())
    sound().replay(snd::GameMusic);
  else
    sound().stop(snd::GameMusic);
}

}  // namespace app
