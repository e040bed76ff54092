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
// With `ready`, the pictures were decoded beforehand, as the program does while the splash shows.
// Fonts are opened afresh each time; the font configuration is read once, as the program's
// worker does at start.
void mainWindowCreation(benchmark::State& state, bool ready) {
  for (auto _ : state) {
    state.PauseTiming();
    auto fonts = std::make_unique<plat::FontBook>();
    auto h = std::make_unique<ProgramHarness>();
    auto pictures = std::make_shared<plat::EmbeddedPictures>();
    if (ready) pictures->decodeAll();
    h->program = std::make_unique<app::Program>(app::ProgramServices{
        h->clock, h->errors, h->sound, h->random, [pictures](std::string_view s) { return (*pictures)(s); }, h->dir});
    h->application().setTextMetrics(*fonts);
    h->program->start();
    state.ResumeTiming();
    h->advance(1000);
    benchmark::DoNotOptimize(h->program->mainWindow());
    state.PauseTiming();
    h.reset();
    fonts.reset();
    state.ResumeTiming();
  }
}
void BM_MainWindowCreation(benchmark::State& state) { mainWindowCreation(state, false); }
void BM_MainWindowCreationPicturesReady(benchmark::State& state) { mainWindowCreation(state, true); }
BENCHMARK(BM_MainWindowCreation)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MainWindowCreationPicturesReady)->Unit(benchmark::kMillisecond);

void BM_DecodeAllPictures(benchmark::State& state) {
  for (auto _ : state) {
    plat::EmbeddedPictures pictures;
    pictures.decodeAll();
  }
}
BENCHMARK(BM_DecodeAllPictures)->Unit(benchmark::kMillisecond);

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
