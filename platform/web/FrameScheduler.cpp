/*
 * Holds one pending browser callback, an animation frame or a timeout; a zero handle means none. A
 * sooner request replaces a later one, and each callback clears its handle before running the
 * frame function, so that function can ask again.
 */
#include "platform/web/FrameScheduler.h"

#include <emscripten.h>
#include <emscripten/eventloop.h>
#include <emscripten/html5.h>

namespace plat {

void FrameScheduler::soon() {
  if (animationFrame_) return;
  if (timeout_) emscripten_clear_timeout(timeout_);
  timeout_ = 0;
  animationFrame_ = emscripten_request_animation_frame(&FrameScheduler::onAnimationFrame, this);
}

void FrameScheduler::after(double ms) {
  if (animationFrame_) return;
  const double at = emscripten_get_now() + ms;
  // With a timeout due at 1000, after(50) at 900 gives 950 and replaces it; after(200) gives 1100
  // and changes nothing.
  if (timeout_) {
    if (timeoutAt_ <= at) return;
    emscripten_clear_timeout(timeout_);
  }
  timeoutAt_ = at;
  timeout_ = emscripten_set_timeout(&FrameScheduler::onTimeout, ms, this);
}

void FrameScheduler::cancel() {
  if (animationFrame_) emscripten_cancel_animation_frame(animationFrame_);
  if (timeout_) emscripten_clear_timeout(timeout_);
  animationFrame_ = timeout_ = 0;
}

int FrameScheduler::onAnimationFrame(double, void* self) {
  auto& scheduler = *static_cast<FrameScheduler*>(self);
  scheduler.animationFrame_ = 0;
  scheduler.frame_();
  return EM_FALSE;
}

void FrameScheduler::onTimeout(void* self) {
  auto& scheduler = *static_cast<FrameScheduler*>(self);
  scheduler.timeout_ = 0;
  scheduler.frame_();
}

}  // namespace plat
