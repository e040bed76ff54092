// The main window's construction, its handler bindings and its pictures.
#include "app/MainWindow.h"

#include <string>

#include "view/PictureSlots.h"
#include "view/WindowDefinitions.h"

namespace app {

// Members are built in the order the class declares them. services_ takes over the parameter
// first, which is why the later initialisers read services_ and not services, and ui_ exists
// before the rules, title, computer and panel objects that are given it.
TForm1::TForm1(tk::Application& app, tk::Form& splash, MainWindowServices services)
    : tk::Form(app, "Form1", "Zandrevo"),
      splash_(splash),
      services_(std::move(services)),
      ui_(view::buildMainWindow(*this)),
      rules_(services_.shared.game, ui_, services_.sound.player(), services_.random),
      title_(ui_, services_.shared.TitleTick, services_.sound.player(), services_.random),
      computer_(services_.shared.game, ui_, rules_, services_.random),
      highScores_(services_.shared.highScores, services_.shared.game, ui_, services_.sound.player(),
                  services_.highScoreDir),
      keys_(*this, [this] { return keyboardStops(); }) {
  loadPictures();
  // The rules reach the high-score panel, and the panel this window's NewClick, through callbacks;
  // they are set here because the panel is built after the rules.
  rules_.CheckHighScore = [this] { highScores_.CheckHighScore(); };
  highScores_.NewClick = [this] { NewClick(); };
  view::bindHandlers(*this, handlers());
  onCommandKey = [this](int key, tk::keys::Modifiers held) { commandKey(key, held); };
  onPointerMoved = [this] { keys_.hideRing(); };
}

void TForm1::loadPictures() {
  // Without a picture source no image is set; calling an empty std::function would throw.
  if (!services_.pictures) return;
  for (const view::PictureSlot& slot : view::mainWindowPictureSlots)
    menuPicture(slot.name).setImage(services_.pictures(slot.name));
  for (int n = 1; n <= view::faceCount; ++n) ui_.Rb[n]->setImage(services_.pictures("Rb" + std::to_string(n)));
}

view::Handlers TForm1::handlers() {
  view::Handlers h;
  auto& e = h.events;
  e["FormCreate"] = [this] { FormCreate(); };
  e["FormActivate"] = [this] { FormActivate(); };
  e["FormResize"] = [this] { FormResize(); };
  e["FormClose"] = [this] { FormClose(); };
  e["Timer2Timer"] = [this] { Timer2Timer(); };
  e["TimerStartTimer"] = [this] { TimerStartTimer(); };
  e["Timer1Timer"] = [this] { rules_.Timer1Timer(); };
  e["TimerOmTimer"] = [this] { title_.TimerOmTimer(); };
  e["TimerCompTimer"] = [this] { computer_.TimerCompTimer(); };
  e["Timer3Timer"] = [this] { highScores_.Timer3Timer(); };
  // n is captured by value, so each card's handler keeps its own number after the loop has ended:
  // Image3Click calls ImageClick(3).
  for (int n = 1; n <= view::cardCount; ++n)
    e["Image" + std::to_string(n) + "Click"] = [this, n] { rules_.ImageClick(n); };
  e["OKClick"] = [this] { OKClick(); };
  e["NewClick"] = [this] { NewClick(); };
  e["QuitClick"] = [this] { QuitClick(); };
  e["ButtonHighClick"] = [this] { highScores_.ButtonHighClick(); };
  e["ButtonokClick"] = [this] { highScores_.ButtonokClick(); };
  e["ImageOnePlayerTomClick"] = [this] { ImageOnePlayerTomClick(); };
  e["ImageplayercomputertomClick"] = [this] { ImageplayercomputertomClick(); };
  e["ImageplayerplayertomClick"] = [this] { ImageplayerplayertomClick(); };
  // The name for 2 starts with a small i, imagec2tomClick, while 3 gives Imagec3tomClick.
  for (int d = 1; d <= 7; ++d)
    e[(d == 2 ? "imagec" : "Imagec") + std::to_string(d) + "tomClick"] = [this, d] { digitClick(d); };
  e["RaGrGameClick"] = [this] { RaGrGameClick(); };
  e["RaGrCardsClick"] = [this] { RaGrCardsClick(); };
  e["RaGrLevelClick"] = [this] { RaGrLevelClick(); };
  e["RaGrMusicClick"] = [this] { RaGrMusicClick(); };
  // Goes through nameKeyDown rather than straight to the panel, so that the focus moves to the OK
  // picture once a key has disabled the name field.
  h.keys["HightextKeyDown"] = [this](int key) { nameKeyDown(key); };
  return h;
}

}  // namespace app
