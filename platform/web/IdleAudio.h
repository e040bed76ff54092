#pragma once
// The page's audio output rests while the mixer has nothing to play: Chromium otherwise keeps
// asking the game for silence 43 times a second, on the page's one thread, and plays it (about
// 2 % of a core on a quiet board). It is suspended once no voice has played for a while, so that
// the end of the last sound is heard whole, and resumed in the frame whose handlers start a sound.
// Before the player's first tap or key the browser keeps the output suspended itself: that
// is left to the browser, which resumes it then.
#include <cstdint>

namespace plat {

class IdleAudio {
 public:
  // After each frame: whether a voice plays, and the time in milliseconds.
  void follow(bool sounding, double nowMs);
  // Milliseconds until follow() should run again though nothing else is due; -1 when only a sound
  // the handlers start can change anything.
  std::int64_t msUntilLook(double nowMs) const;

 private:
  bool suspended_ = false;  // by this, not by the browser
  double silentSince_ = -1;
  double lookAt_ = -1;
};

}  // namespace plat
