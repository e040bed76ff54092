#pragma once
// The plain SDL path: SDL picks its video driver, waits for the events itself, knows the displays
// and makes windows full screen.
#include "platform/CompositorRaise.h"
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

  std::vector<tk::Rect> displays() override;
  bool displaysChangedBy(const SDL_Event& e) override { return e.type == SDL_DISPLAYEVENT; }
  bool displaysChangedMeanwhile() override { return false; }
  void coverDisplay(SDL_Window* window, std::size_t index, const tk::Rect& display) override;
  void frame(SDL_Window* window, const tk::Rect& area) override;
  void raise(SDL_Window* window, bool coveringDisplay) override;

  // An event of the game's own in SDL's queue; should SDL refuse it, the loop's next timer
  // wakes it instead, a fifth of a second later at most.
  void wakeUp() override {
    SDL_Event e{};
    e.type = SDL_USEREVENT;
    SDL_PushEvent(&e);
  }

 private:
  CompositorRaise compositor_;
};

}  // namespace plat
