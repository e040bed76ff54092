// Moving between the title screen and the game screen, and quitting.
#include <array>
#include <string>

#include "app/MainWindow.h"
#include "game/SetSizes.h"
#include "sound/SoundNumbers.h"
#include "view/CardsChoice.h"

namespace app {
namespace {

constexpr int againstTheComputer = 3;

// What the score panels and the header line show for each game type, 1 to 3.
struct GameTypeScreen {
  bool oneSide;          // one player: the wrong moves instead of two scores
  const char* opponent;  // the second side's name; unused for one player
  const char* header;
};
constexpr std::array<GameTypeScreen, 3> gameTypeScreens{{{true, "", "One Player - "},
                                                         {false, "Player Two", "Two Players - "},
                                                         {false, "Computer", "Player Against Computer Game"}}};

constexpr std::array<const char*, 5> levelTexts{" (beginner) - ", " (beginner/average) - ", " (average) - ",
                                                " (average/professional) - ", " (professional) - "};

// The menu's game type, by RaGrGame's item: one player, two players, or against the computer.
int gameTypeOfItem(int itemIndex) { return itemIndex == 0 ? 1 : itemIndex == 2 ? 2 : againstTheComputer; }

}  // namespace

void TForm1::OKClick() {
  game::GameState& s = services_.shared.game;
  showGameScreen();
  s.ComputerPickCount = 0;
  s.ComputerPlan.fill(0);
  ui_.TimerOm->stop();
  playGameStartSounds();
  lockGameChoices();
  clearBoardAndScores();
  s.GameType = 0;
  s.CardsPerSet = 0;
  s.GameType = gameTypeOfItem(ui_.RaGrGame->itemIndex());
  showScorePanelsAndHeader(s.GameType);
  s.CardsPerSet = view::setSizeOfCardsItem(ui_.RaGrCards->itemIndex());
  ui_.Paneltext->setCaption(ui_.Paneltext->caption() + std::to_string(s.CardsPerSet) + " Cards");
  layOutCards(s.CardsPerSet);
  ui_.NewPanel->hide();
  rules_.TurnAllCardsDown();
  rules_.DealCards();
  nameDealtFaces();
}

// The faces of this deal as a turned card shows them, inside its two bevels: the screen may get
// them ready while the board's first frame is drawn.
void TForm1::nameDealtFaces() {
  constexpr int turnedCardLines = 2;
  const game::GameState& s = services_.shared.game;
  const tk::Panel& card = *ui_.cardPanel[1];
  tk::ComingPictures faces;
  for (int v = 1; v <= game::setSize(s.CardsPerSet).sets; ++v)
    if (s.FaceTable[v].picture)
      faces.push_back({s.FaceTable[v].picture->image(), card.width(), card.height(), turnedCardLines});
  app().picturesComing(faces);
}

void TForm1::showGameScreen() {
  ui_.Imagemenu->show();
  ui_.imageanim->hide();
  ui_.PanelVal->hide();
  ui_.Paneltext->show();
  ui_.Bakgrund2->show();
  ui_.Imagepil->hide();
}

void TForm1::playGameStartSounds() {
  sound().play(snd::Click);
  if (musicOn())
    sound().replay(snd::GameMusic);
  else
    sound().stop(snd::GameMusic);
  sound().stop(snd::TitleMusic);
  sound().replay(snd::SceneChange);
}

// The game screen is up, and the choices of the menu hold until the title screen returns.
void TForm1::lockGameChoices() {
  ui_.OK->setEnabled(false);
  ui_.New->setEnabled(true);
  ui_.RaGrCards->setEnabled(false);
  ui_.RaGrGame->setEnabled(false);
  ui_.RaGrLevel->setEnabled(false);
}

// The previous game's result message, scores and the cards the computer has seen go.
void TForm1::clearBoardAndScores() {
  game::GameState& s = services_.shared.game;
  ui_.SpelPanel->setCaption("");
  s.SetsFound = 0;
  ui_.Errors->setCaption("0");
  ui_.ScOne->setCaption("0");
  ui_.ScTwo->setCaption("0");
  ui_.Player->show();
  s.SeenValue.fill(0);
}

void TForm1::showScorePanelsAndHeader(int gameType) {
  const GameTypeScreen& screen = gameTypeScreens[gameType - 1];
  if (gameType == againstTheComputer) ui_.RaGrCards->setItemIndex(view::cardsItemOfSetSize(view::computerSetSize));
  ui_.PanelError->setVisible(screen.oneSide);
  ui_.PanelPlayer->setVisible(!screen.oneSide);
  if (screen.oneSide) {
    ui_.Player->hide();
  } else {
    ui_.Player->setCaption("Player One");
    ui_.Label4->setCaption(screen.opponent);
  }
  std::string header = screen.header;
  const int level = ui_.RaGrLevel->itemIndex();
  if (gameType == againstTheComputer && level >= 0 && level < static_cast<int>(levelTexts.size()))
    header += levelTexts[level];
  ui_.Paneltext->setCaption(header);
}

// Every card black, 200 x 120 at its own place and clickable; the positions this set size leaves
// out hidden.
void TForm1::layOutCards(int cardsPerSet) {
  for (int p = 1; p <= view::cardCount; ++p) ui_.cardPanel[p]->setColor(tk::colors::black);
  for (int p = 1; p <= view::cardCount; ++p) ui_.cardPanel[p]->setWidth(200);
  ui_.Back->setWidth(200);
  for (int p = 1; p <= view::cardCount; ++p) ui_.cardPanel[p]->setHeight(120);
  ui_.Back->setHeight(120);
  for (int p = 1; p <= view::cardCount; ++p) ui_.cardPanel[p]->show();
  // A card turned in a turn that was left through the menu would otherwise ignore every click
  // until this game's first turn is resolved.
  for (int p = 1; p <= view::cardCount; ++p) ui_.cardImage[p]->setEnabled(true);
  const int inPlay = game::setSize(cardsPerSet).positions;
  for (int p = inPlay + 1; p <= view::cardCount; ++p) ui_.cardPanel[p]->hide();
}

void TForm1::NewClick() {
  sound().play(snd::Click);
  ui_.Imagemenu->hide();
  ui_.Paneltext->hide();
  ui_.imageanim->show();
  ui_.PanelVal->show();
  sound().replay(snd::SceneChange);
  sound().stop(snd::GameMusic);
  ui_.TimerOm->start();
  sound().playLooped(snd::TitleMusic);
  ui_.OK->setEnabled(true);
  ui_.New->setEnabled(false);
  ui_.Quit->setEnabled(true);
  ui_.RaGrCards->setEnabled(true);
  ui_.RaGrMusic->setEnabled(true);
  ui_.RaGrGame->setEnabled(true);
  ui_.RaGrLevel->setEnabled(true);
  ui_.SpelPanel->show();
  ui_.NewPanel->show();
  ui_.Imagestart->show();
  ui_.Imagehigh->show();
  ui_.Imagequit->show();
  ui_.Imageok->show();
  app().picturesComing({});  // the board's faces are not shown again before the next deal
}

void TForm1::QuitClick() { close(); }

}  // namespace app
