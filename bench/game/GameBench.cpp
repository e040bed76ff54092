// How fast the rules run: a deal per set size, and whole One Player games played through clicks
// at window coordinates on the virtual clock.
#include <benchmark/benchmark.h>

#include <fstream>

#include "tests/support/ProgramHarness.h"

namespace {

using testing_support::ProgramHarness;

void BM_DealCards(benchmark::State& state) {
  ProgramHarness h;
  h.startToTitle();
  h.state().CardsPerSet = static_cast<int>(state.range(0));
  for (auto _ : state) {
    h.main().rules().DealCards();
    benchmark::DoNotOptimize(h.state().CardValue);
  }
}
BENCHMARK(BM_DealCards)->DenseRange(2, 7);

// A full 28-card game of pairs without a wrong move, from the start picture to the result.
void BM_OnePlayerGameThroughClicks(benchmark::State& state) {
  ProgramHarness h;
  // A list no result can enter, so each game ends on the list with its OK picture.
  std::ofstream list(h.dir / "zandrevo.qwe", std::ios::binary);
  for (int k = 0; k < 9; ++k) list << "7\r\n0\r\n";
  list.close();
  h.startToTitle();
  for (auto _ : state) {
    h.clickControl(*h.ui().Imagestart);
    for (int turn = 0; turn < 14; ++turn) {
      const int v = h.clickableSet();
      if (v == 0) break;
      for (int p : h.positionsOf(v)) h.clickCard(p);
      h.advance(2000);
    }
    if (h.state().SetsFound != 14) state.SkipWithError("the game did not end");
    h.clickControl(*h.ui().Imagemenu);
    h.clickControl(h.ui().picture("Imageok"));
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_OnePlayerGameThroughClicks)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
