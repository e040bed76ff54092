#pragma once
// When the game's next frame runs in the page: at the next frame of the page when something came
// in or is drawn in steps, after a timeout when the next timer is due later, and not at all while
// nothing is due and nothing comes in. A page asking for every frame costs Chromium about a tenth
// of a core even when the frame does nothing. At most one frame is pending at a time.
#include <functional>

namespace plat {

class FrameScheduler {
 public:
  explicit FrameScheduler(std::function<void()> frame) : frame_(std::move(frame)) {}
  ~FrameScheduler() { cancel(); }
  FrameScheduler(const FrameScheduler&) = delete;
  FrameScheduler& operator=(const FrameScheduler&) = delete;

  // The frame function runs once per request; it may ask for the next.
  // At the page's next frame; a frame pending for later runs then instead.
  void soon();
  // In `ms` milliseconds, unless a frame is pending sooner.
  void after(double ms);
  void cancel();

 private:
  static int onAnimationFrame(double time, void* self);
  static void onTimeout(void* self);

  std::function<void()> frame_;
  long animationFrame_ = 0;
  long timeout_ = 0;
  double timeoutAt_ = 0;
};

}  // namespace plat
