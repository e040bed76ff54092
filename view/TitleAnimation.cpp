#include "view/TitleAnimation.h"

#include "sound/SoundNumbers.h"

namespace view {

void TitleAnimation::TimerOmTimer() {
  // The in-game music never plays on the title screen.
  sound_.stop(snd::GameMusic);
  if (!ui_.NewPanel->visible()) return;
  ++TitleTick;
  if (TitleTick == 30) {
    ui_.ImageMove1->show();
    ui_.Imagenoise->hide();
    int k = random_.below(faceCount);
    ui_.ImageMove1->assign(*ui_.Rb[k + 1]);
  }
  if (TitleTick > 100) {
    TitleTick = 1;
    ui_.Imagenoise->show();
    ui_.ImageMove1->hide();
  }
}

}  // namespace view
