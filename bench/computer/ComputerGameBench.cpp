// Whole Player/Computer games per second at each level: the perfect-memory person against the
// computer, every card turned through a click at window coordinates, on the virtual clock.
#include <benchmark/benchmark.h>

#include "bench/computer/ComputerMatch.h"

namespace {

void BM_PlayerComputerGame(benchmark::State& state) {
  const int level = static_cast<int>(state.range(0));
  computer_bench::ComputerMatch match(static_cast<std::uint32_t>(100 + level), level);
  for (auto _ : state) {
    const computer_bench::GameResult r = match.playGame();
    if (!r.ended) {
      state.SkipWithError("the game did not end");
      break;
    }
    benchmark::DoNotOptimize(r);
  }
  state.SetItemsProcessed(state.iterations());
  state.SetLabel("items = games");
}
BENCHMARK(BM_PlayerComputerGame)->DenseRange(1, 5)->ArgName("level")->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
