#pragma once
// The plain SDL path: SDL picks its video driver and waits for the events itself.
#include "platform/WindowSystem.h"

namespace plat {

class PlainWindowSystem : public WindowSystem {
 public:
  bool displayNamed() const override { return true; }
  void beforeVideoStarts() override {}
  void videoStarted() override {}
  bool videoShutsDownCleanly() const override { return true; }
  void useWindow(SDL_Window*) override {}
  void waitForEvents(int timeoutMs) override { SDL_WaitEventTimeout(nullptr, timeoutMs); }
  // An event of the game's own in SDL's queue; should SDL refuse it, the loop's next timer
  // wakes it instead, a fifth of a second later at most.
  void wakeUp() override {
    SDL_Event e{};
    e.type = SDL_USEREVENT;
    SDL_PushEvent(&e);
  }
};

}  // namespace plat
