#include "platform/web/IdleAudio.h"

#include <emscripten.h>

#include <cmath>

namespace {

// Longer than SDL's buffer and the browser's output latency together.
constexpr double kQuietMs = 500;
// How often a playing voice is looked at: it ends while the mixer plays, between frames.
constexpr double kSoundingLookMs = 250;
constexpr double kNotRunningLookMs = 1000;

// SDL's audio keeps its context in Module.SDL2. Once the context has been suspended, a resume
// may still be pending (ours, or the one the runtime asks for at the next key or tap) when the
// game ends and SDL closes the context: its rejection then says only that the context closed,
// and is not left unhandled.
// clang-format off
EM_JS(int, zandrevo_suspend_audio, (), {
  var context = Module['SDL2'] && Module['SDL2'].audioContext;
  if (!context) return -1;
  if (context.state !== 'running') return 0;
  if (!context.zandrevoResume) {
    context.zandrevoResume = context.resume.bind(context);
    context.resume = function() {
      return context.zandrevoResume().catch(function(e) {
        if (context.state !== 'closed') throw e;
      });
    };
  }
  context.suspend().catch(function(e) {
    if (context.state !== 'closed') throw e;
  });
  return 1;
});
EM_JS(void, zandrevo_resume_audio, (), {
  var context = Module['SDL2'] && Module['SDL2'].audioContext;
  if (context && context.state === 'suspended') context.resume();
});
// clang-format on

}  // namespace

namespace plat {

void IdleAudio::follow(bool sounding, double nowMs) {
  if (sounding) {
    silentSince_ = -1;
    if (suspended_) zandrevo_resume_audio();
    suspended_ = false;
    lookAt_ = nowMs + kSoundingLookMs;
    return;
  }
  if (suspended_) return;
  if (silentSince_ < 0) silentSince_ = nowMs;
  lookAt_ = silentSince_ + kQuietMs;
  if (nowMs < lookAt_) return;
  switch (zandrevo_suspend_audio()) {
    case 1:
      suspended_ = true;
      lookAt_ = -1;
      break;
    case 0:  // the browser holds it until the player's first tap or key
      lookAt_ = nowMs + kNotRunningLookMs;
      break;
    default:  // no audio output at all
      lookAt_ = -1;
  }
}

std::int64_t IdleAudio::msUntilLook(double nowMs) const {
  if (lookAt_ < 0) return -1;
  return static_cast<std::int64_t>(std::ceil(std::fmax(0, lookAt_ - nowMs)));
}

}  // namespace plat
