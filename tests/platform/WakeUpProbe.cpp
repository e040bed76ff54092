// Whether another thread's wake-up ends the game's wait for events, on the window system this
// build has: woken before the wait, the wait returns at once; woken during it, it returns then,
// not when its 20 s are up. Run on a display (wake_up_test.sh starts its own Xvfb).
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <thread>

#include "platform/WindowSystem.h"

namespace {

// What is left over from the start and from a case before: read and dropped.
void settle(plat::WindowSystem& system) {
  for (int pass = 0; pass < 2; ++pass) {
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    system.waitForEvents(0);
  }
}

}  // namespace

int main(int, char**) {
  const auto system = plat::WindowSystem::forThisBuild();
  system->beforeVideoStarts();
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::printf("FAIL: no video (%s)\n", SDL_GetError());
    return 1;
  }
  system->videoStarted();
  SDL_Window* window = SDL_CreateWindow("wake-up probe", 0, 0, 64, 64, SDL_WINDOW_HIDDEN);
  if (!window) {
    std::printf("FAIL: no window (%s)\n", SDL_GetError());
    return 1;
  }
  system->useWindow(window);
  int failed = 0;
  for (const bool during : {false, true}) {
    settle(*system);
    std::jthread waker([&] {
      // Well inside the wait, should the wait have started by then; otherwise it starts woken.
      if (during) std::this_thread::sleep_for(std::chrono::milliseconds(200));
      system->wakeUp();
    });
    if (!during) waker.join();
    const auto start = std::chrono::steady_clock::now();
    system->waitForEvents(20000);
    const auto waited = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    const bool woken = waited.count() < 10000;
    std::printf("%s: woken %s the wait, it returned after %lld ms\n", woken ? "ok" : "FAIL",
                during ? "during" : "before", static_cast<long long>(waited.count()));
    failed += !woken;
  }
  SDL_DestroyWindow(window);
  SDL_Quit();
  return failed ? 1 : 0;
}
