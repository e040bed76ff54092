#pragma once
// The main window: its controls as the definition builds them, and every handler of its events.
#include <functional>
#include <string_view>

#include "app/SharedState.h"
#include "app/SoundComponents.h"
#include "computer/ComputerPlayer.h"
#include "game/GameRules.h"
#include "highscore/HighScorePanel.h"
#include "toolkit/Application.h"
#include "toolkit/Form.h"
#include "toolkit/Image.h"
#include "toolkit/KeyNavigation.h"
#include "toolkit/Random.h"
#include "view/HandlerBinding.h"
#include "view/MainControls.h"
#include "view/TitleAnimation.h"

namespace app {

// Gives the stored picture of a slot, or nothing.
using PictureSource = std::function<tk::ImageRef(std::string_view slot)>;

struct MainWindowServices {
  SharedState& shared;
  SoundComponents& sound;
  tk::Random& random;
  PictureSource pictures;
  std::string highScoreDir;  // where the high-score file lives; empty: the current directory
};

class TForm1 : public tk::Form {
 public:
  TForm1(tk::Application& app, tk::Form& splash, MainWindowServices services);
  // The high-score panel: a platform whose storage is shared beyond the file saves again through it.
  highscore::HighScorePanel& highScores() { return highScores_; }

  const view::MainControls& controls() const { return ui_; }
  game::GameRules& rules() { return rules_; }
  tk::KeyNavigation& keyboard() { return keys_; }

  void FormCreate();
  void FormActivate();
  void FormResize();
  void FormClose();
  void Timer2Timer();
  void TimerStartTimer();

  void OKClick();
  void NewClick();
  void QuitClick();

  // Options menu.
  void ImageOnePlayerTomClick();
  void ImageplayercomputertomClick();
  void ImageplayerplayertomClick();
  void digitClick(int digit);
  void RaGrGameClick();
  void RaGrCardsClick();
  void RaGrLevelClick();
  void RaGrMusicClick();

 private:
  void loadPictures();
  view::Handlers handlers();
  snd::SoundPlayer& sound() { return services_.sound.player(); }
  bool gameScreenUp() const { return ui_.New->enabled(); }
  bool musicOn() const { return ui_.RaGrMusic->itemIndex() == 0; }
  tk::Picture& menuPicture(std::string_view name) { return ui_.picture(std::string(name)); }
  void showDigit(int digit, int from, int to);
  // The steps of starting a game.
  // Keyboard play: the places a player can click, and the keys that stand for a picture.
  std::vector<tk::FocusStop> keyboardStops() const;
  void commandKey(int key, tk::keys::Modifiers held);
  void nameKeyDown(int key);
  void showGameScreen();
  void playGameStartSounds();
  void lockGameChoices();
  void clearBoardAndScores();
  void showScorePanelsAndHeader(int gameType);
  void layOutCards(int cardsPerSet);
  void nameDealtFaces();

  tk::Form& splash_;
  MainWindowServices services_;
  view::MainControls ui_;
  game::GameRules rules_;
  view::TitleAnimation title_;
  computer::ComputerPlayer computer_;
  highscore::HighScorePanel highScores_;
  tk::KeyNavigation keys_;
};

}  // namespace app
