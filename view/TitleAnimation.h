#pragma once
// The title screen's picture frame: noise for 29 ticks, then a random face for 71, and again.
#include <cstdint>

#include "sound/SoundPlayer.h"
#include "toolkit/Random.h"
#include "view/MainControls.h"

namespace view {

class TitleAnimation {
 public:
  TitleAnimation(const MainControls& ui, std::int32_t& titleTick, snd::SoundPlayer& sound, tk::Random& random)
      : ui_(ui), TitleTick(titleTick), sound_(sound), random_(random) {}

  void TimerOmTimer();

 private:
  const MainControls& ui_;
  std::int32_t& TitleTick;
  snd::SoundPlayer& sound_;
  tk::Random& random_;
};

}  // namespace view
