// The cost of building the main window with the game's own pictures and fonts, and of drawing a
// whole frame of it with the software renderer.
#include <benchmark/benchmark.h>

#include "platform/EmbeddedPictures.h"
#include "platform/FontBook.h"
#include "platform/SurfaceRenderer.h"
#include "tests/support/ProgramHarness.h"

namespace {

using testing_support::ProgramHarness;

// Everything the splash timer does: build the main window (pictures decoded, controls made,
// fonts opened for the labels) and run its create handler.
void BM_MainWindowCreation(benchmark::State& state) {
  plat::FontBook fonts;
  for (auto _ : state) {
    state.PauseTiming();
    auto h = std::make_unique<ProgramHarness>();
    auto pictures = std::make_shared<plat::EmbeddedPictures>();
    h->program = std::make_unique<app::Program>(app::ProgramServices{
        h->clock, h->errors, h->sound, h->random, [pictures](std::string_view s) { return (*pictures)(s); }, h->dir});
    h->application().setTextMetrics(fonts);
    h->program->start();
    state.ResumeTiming();
    h->advance(1000);
    benchmark::DoNotOptimize(h->program->mainWindow());
    state.PauseTiming();
    h.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_MainWindowCreation)->Unit(benchmark::kMillisecond);

void drawFrames(benchmark::State& state, bool board) {
  plat::FontBook fonts;
  plat::EmbeddedPictures pictures;
  plat::SurfaceRenderer renderer(fonts);
  ProgramHarness h(1, 1280, 800);
  h.program = std::make_unique<app::Program>(app::ProgramServices{
      h.clock, h.errors, h.sound, h.random, [&](std::string_view s) { return pictures(s); }, h.dir});
  h.application().setTextMetrics(fonts);
  h.startToTitle();
  if (board) {
    h.startGame(1, 2);
    h.clickCard(28);
  }
  plat::SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, 1280, 800, 32, SDL_PIXELFORMAT_XRGB8888));
  renderer.draw(h.main(), surface.get(), {0, 0, 1280, 800});  // text and picture caches warm
  for (auto _ : state) {
    renderer.draw(h.main(), surface.get(), {0, 0, 1280, 800});
    benchmark::DoNotOptimize(surface->pixels);
  }
}

void BM_FullFrameTitleScreen1280x800(benchmark::State& state) { drawFrames(state, false); }
void BM_FullFrameBoard1280x800(benchmark::State& state) { drawFrames(state, true); }
BENCHMARK(BM_FullFrameTitleScreen1280x800)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FullFrameBoard1280x800)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
