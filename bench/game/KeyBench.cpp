// How long a key takes on the dealt board: the focus looks for the places a click reaches among
// all 28 cards and the menu and panel pictures, each time.
#include <benchmark/benchmark.h>

#include "tests/support/ProgramHarness.h"
#include "toolkit/Keys.h"

namespace {

using testing_support::ProgramHarness;

void BM_KeyOnTheBoard(benchmark::State& state) {
  ProgramHarness h;
  h.startToTitle();
  h.startGame(1, 2);
  const int key = static_cast<int>(state.range(0));
  h.application().keyDown(h.main(), tk::keys::Tab);
  for (auto _ : state) {
    h.application().keyDown(h.main(), key);
    benchmark::DoNotOptimize(h.main().focusRing());
  }
}
BENCHMARK(BM_KeyOnTheBoard)->Arg(tk::keys::Tab)->Arg(tk::keys::Right)->Unit(benchmark::kMicrosecond);

}  // namespace
