// The main window's part of start-up and shut-down: creation, activation, placement, and the
// timed hand-over from the splash window to the title screen.
#include "app/MainWindow.h"
#include "app/Placement.h"

namespace app {

void TForm1::FormCreate() {
  highScores_.LoadHighScores();
  services_.random.seedFromClock();
  services_.shared.TitleTick = 1;
}

void TForm1::FormActivate() {
  services_.sound.LoadFromFile("snd.sdl");
  services_.sound.AttachLibrary();
  splash_.hideWindow();
  placeControls(*this, OnActivate);
}

void TForm1::FormResize() {
  placeControls(*this, OnResize);
  // A window already on screen that changes size (a new screen resolution, another monitor, the
  // player resizing it) also moves what only activation places, so nothing stays where the old
  // size put it. The first sizing, while the window is being shown, leaves that to activation.
  if (shown()) placeControls(*this, OnActivate);
}

void TForm1::FormClose() {
  ui_.Timer1->stop();
  ui_.TimerOm->stop();
  splash_.close();
}

void TForm1::Timer2Timer() {
  splash_.showWindow();
  ui_.Timer2->stop();
  ui_.TimerStart->start();
}

void TForm1::TimerStartTimer() {
  splash_.hideWindow();
  ui_.TimerStart->stop();
  ui_.New->click();
  ui_.TimerOm->start();
  ui_.ButtonHigh->setEnabled(true);
}

}  // namespace app
