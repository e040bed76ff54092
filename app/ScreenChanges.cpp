// Moving between the title screen and the game screen, and quitting.
#include <array>
#include <string>

#include "app/MainWindow.h"
#include "game/SetSizes.h"
#include "sound/SoundNumbers.h"

namespace app {
namespace {

constexpr std::array<const char*, 5> levelTexts{" (beginner) - ", " (beginner/average) - ", " (average) - ",
                                                " (average/professional) - ", " (professional) - "};

}  // namespace

void TForm1::OKClick() {
  game::GameState& s = services_.shared.game;
  ui_.Imagemenu->show();
  ui_.imageanim->hide();
  ui_.PanelVal->hide();
  ui_.Paneltext->show();
  ui_.Bakgrund2->show();
  ui_.Imagepil->hide();
  s.ComputerPickCount = 0;
  s.ComputerPlan.fill(0);
  ui_.TimerOm->stop();
  sound().play(snd::Click);
  if (musicOn())
    sound().replay(snd::GameMusic);
  else
    sound().stop(snd::GameMusic);
  sound().stop(snd::TitleMusic);
  sound().replay(snd::SceneChange);
  ui_.OK->setEnabled(false);
  ui_.New->setEnabled(true);
  ui_.RaGrCards->setEnabled(false);
  ui_.RaGrGame->setEnabled(false);
  ui_.RaGrLevel->setEnabled(false);
  ui_.SpelPanel->setCaption("");
  s.SetsFound = 0;
  ui_.Errors->setCaption("0");
  ui_.ScOne->setCaption("0");
  ui_.ScTwo->setCaption("0");
  ui_.Player->show();
  s.SeenValue.fill(0);

  s.GameType = 0;
  s.CardsPerSet = 0;
  const int game = ui_.RaGrGame->itemIndex();
  s.GameType = game == 0 ? 1 : game == 2 ? 2 : 3;
  switch (s.GameType) {
    case 1:
      ui_.PanelError->show();
      ui_.PanelPlayer->hide();
      ui_.Player->hide();
      ui_.Paneltext->setCaption("One Player - ");
      break;
    case 2:
      ui_.PanelError->hide();
      ui_.PanelPlayer->show();
      ui_.Player->setCaption("Player One");
      ui_.Label4->setCaption("Player Two");
      ui_.Paneltext->setCaption("Two Players - ");
      break;
    default: {
      ui_.RaGrCards->setItemIndex(0);
      ui_.PanelError->hide();
      ui_.PanelPlayer->show();
      ui_.Player->setCaption("Player One");
      ui_.Label4->setCaption("Computer");
      const int level = ui_.RaGrLevel->itemIndex();
      std::string header = "Player Against Computer Game";
      if (level >= 0 && level < static_cast<int>(levelTexts.size())) header += levelTexts[level];
      ui_.Paneltext->setCaption(header);
      break;
    }
  }
  s.CardsPerSet = ui_.RaGrCards->itemIndex() + 2;
  ui_.Paneltext->setCaption(ui_.Paneltext->caption() + std::to_string(s.CardsPerSet) + " Cards");

  for (int p = 1; p <= view::cardCount; ++p) ui_.cardPanel[p]->setColor(tk::colors::black);
  for (int p = 1; p <= view::cardCount; ++p) ui_.cardPanel[p]->setWidth(200);
  ui_.Back->setWidth(200);
  for (int p = 1; p <= view::cardCount; ++p) ui_.cardPanel[p]->setHeight(120);
  ui_.Back->setHeight(120);
  for (int p = 1; p <= view::cardCount; ++p) ui_.cardPanel[p]->show();
  const int inPlay = game::setSize(s.CardsPerSet).positions;
  for (int p = inPlay + 1; p <= view::cardCount; ++p) ui_.cardPanel[p]->hide();
  ui_.NewPanel->hide();
  rules_.TurnAllCardsDown();
  rules_.DealCards();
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
}

void TForm1::QuitClick() { close(); }

}  // namespace app
