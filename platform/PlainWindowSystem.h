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
};

}  // namespace plat
