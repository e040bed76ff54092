// One second of the title screen as the event loop runs it, on a virtual clock: every wake-up's
// timers and animation frames, then the drawing of what changed and its comparison with what the
// window shows. The time per iteration is the CPU one title-screen second costs the game before
// anything reaches the X server (1 ms per iteration = 0.1 % of a core).
// The cold variant runs each wake-up as the game meets it after sleeping 20-30 ms while other
// programs ran: with the caches and page tables' entries written over by other memory first;
// only the wake-ups themselves are timed.
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "render/Damage.h"
#include "tests/render/ScaledProgram.h"

namespace {

void BM_TitleScreenSecond(benchmark::State& state, int width, int height) {
  testing_support::ScaledProgram p(width, height, 1);
  render::Bitmap window(width, height);
  render::Damage damage;
  damage.redraw(*p.painter, p.h.main(), window.view(), true);
  std::int64_t wakeUps = 0, pixels = 0;
  std::int64_t next = p.h.application().serveWakeUp();
  for (auto _ : state) {
    const std::int64_t until = p.h.clock.nowMs() + 1000;
    while (next >= 0 && next <= until) {
      p.h.clock.set(next);
      next = p.h.application().serveWakeUp();
      for (const tk::Rect& r : damage.redraw(*p.painter, p.h.main(), window.view(), false))
        pixels += std::int64_t{r.w} * r.h;
      ++wakeUps;
    }
    p.h.clock.set(until);
  }
  state.counters["wakeups"] = benchmark::Counter(static_cast<double>(wakeUps), benchmark::Counter::kAvgIterations);
  state.counters["pixels"] = benchmark::Counter(static_cast<double>(pixels), benchmark::Counter::kAvgIterations);
}
// Writes over more memory than the caches hold, a page at a time, as other programs would.
class CacheEviction {
 public:
  void run() {
    for (std::size_t i = 0; i < memory_.size(); i += 64) memory_[i] = static_cast<unsigned char>(memory_[i] + 1);
    benchmark::DoNotOptimize(memory_.data());
  }

 private:
  std::vector<unsigned char> memory_ = std::vector<unsigned char>(std::size_t{96} << 20);
};

void BM_TitleScreenSecondCold(benchmark::State& state, int width, int height) {
  testing_support::ScaledProgram p(width, height, 1);
  render::Bitmap window(width, height);
  render::Damage damage;
  CacheEviction eviction;
  damage.redraw(*p.painter, p.h.main(), window.view(), true);
  std::int64_t next = p.h.application().serveWakeUp();
  using Clock = std::chrono::steady_clock;
  for (auto _ : state) {
    const std::int64_t until = p.h.clock.nowMs() + 1000;
    Clock::duration spent{};
    while (next >= 0 && next <= until) {
      eviction.run();
      const Clock::time_point start = Clock::now();
      p.h.clock.set(next);
      next = p.h.application().serveWakeUp();
      benchmark::DoNotOptimize(damage.redraw(*p.painter, p.h.main(), window.view(), false));
      spent += Clock::now() - start;
    }
    p.h.clock.set(until);
    state.SetIterationTime(std::chrono::duration<double>(spent).count());
  }
}

BENCHMARK_CAPTURE(BM_TitleScreenSecond, 1024x768, 1024, 768)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_TitleScreenSecond, 1920x1080, 1920, 1080)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_TitleScreenSecond, 3840x2160, 3840, 2160)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_TitleScreenSecondCold, 1920x1080, 1920, 1080)
    ->UseManualTime()
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_TitleScreenSecondCold, 3840x2160, 3840, 2160)
    ->UseManualTime()
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
