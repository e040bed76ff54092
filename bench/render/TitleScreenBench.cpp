// One second of the title screen as the event loop runs it, on a virtual clock: every wake-up's
// timers and animation frames, then the drawing of what changed and its comparison with what the
// window shows. The time per iteration is the CPU one title-screen second costs the game before
// anything reaches the X server (1 ms per iteration = 0.1 % of a core).
#include <benchmark/benchmark.h>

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
BENCHMARK_CAPTURE(BM_TitleScreenSecond, 1024x768, 1024, 768)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_TitleScreenSecond, 1920x1080, 1920, 1080)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_TitleScreenSecond, 3840x2160, 3840, 2160)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
