// The cost of building the main window with the game's own pictures and fonts, and of drawing a
// whole frame of it with the painter at several screen sizes.
#include <benchmark/benchmark.h>

#include "platform/fontconfig/FontconfigFiles.h"
#include "render/EmbeddedPictures.h"
#include "render/FreeTypeGlyphs.h"
#include "render/Painter.h"
#include "render/ScaledPictures.h"
#include "render/ScaledText.h"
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
    auto glyphs = std::make_unique<render::FreeTypeGlyphs>(plat::fontFilesFor);
    auto fonts = std::make_unique<render::ScaledText>(*glyphs);
    auto h = std::make_unique<ProgramHarness>();
    auto pictures = std::make_shared<render::EmbeddedPictures>();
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
    glyphs.reset();
    glyphs.reset();
    state.ResumeTiming();
  }
}
void BM_MainWindowCreation(benchmark::State& state) { mainWindowCreation(state, false); }
void BM_MainWindowCreationPicturesReady(benchmark::State& state) { mainWindowCreation(state, true); }
BENCHMARK(BM_MainWindowCreation)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MainWindowCreationPicturesReady)->Unit(benchmark::kMillisecond);

void BM_DecodeAllPictures(benchmark::State& state) {
  for (auto _ : state) {
    render::EmbeddedPictures pictures;
    pictures.decodeAll();
  }
}
BENCHMARK(BM_DecodeAllPictures)->Unit(benchmark::kMillisecond);

// A whole frame of the main window drawn at the scale of a W x H screen, pictures resized beforehand
// as the program does while the splash shows.
void drawFrames(benchmark::State& state, bool board, int width, int height) {
  const render::ScreenScale scale = render::ScreenScale::forScreen(width, height);
  const tk::Point logical = scale.logicalSize({width, height});
  render::FreeTypeGlyphs glyphs(plat::fontFilesFor);
  render::ScaledText fonts(glyphs, scale);
  render::EmbeddedPictures pictures;
  render::ScaledPictures scaled(scale);
  scaled.prepare([&](std::string_view s) { return pictures(s); }, render::windowPictureUses());
  render::Painter painter(fonts, scaled);
  ProgramHarness h(1, logical.x, logical.y);
  h.program = std::make_unique<app::Program>(app::ProgramServices{
      h.clock, h.errors, h.sound, h.random, [&](std::string_view s) { return pictures(s); }, h.dir});
  h.application().screenSize = logical;
  h.application().setTextMetrics(fonts);
  h.startToTitle();
  if (board) {
    h.startGame(1, 2);
    h.clickCard(28);
  }
  render::Bitmap screen(width, height);
  painter.paint(h.main(), screen.view(), {0, 0, width, height});  // glyph and picture caches warm
  for (auto _ : state) {
    painter.paint(h.main(), screen.view(), {0, 0, width, height});
    benchmark::DoNotOptimize(screen.view().pixels);
  }
}

void BM_FullFrameTitleScreen(benchmark::State& state, int width, int height) {
  drawFrames(state, false, width, height);
}
void BM_FullFrameBoard(benchmark::State& state, int width, int height) { drawFrames(state, true, width, height); }
BENCHMARK_CAPTURE(BM_FullFrameTitleScreen, 1280x800, 1280, 800)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FullFrameBoard, 1280x800, 1280, 800)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FullFrameTitleScreen, 1024x768, 1024, 768)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FullFrameBoard, 1024x768, 1024, 768)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FullFrameTitleScreen, 1920x1080, 1920, 1080)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FullFrameBoard, 1920x1080, 1920, 1080)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FullFrameTitleScreen, 3840x2160, 3840, 2160)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FullFrameBoard, 3840x2160, 3840, 2160)->Unit(benchmark::kMillisecond);

// Resizing every picture the windows draw for a screen, as the splash worker does.
void BM_PreparePictures(benchmark::State& state, int width, int height) {
  render::EmbeddedPictures pictures;
  pictures.decodeAll();
  for (auto _ : state) {
    render::ScaledPictures scaled(render::ScreenScale::forScreen(width, height));
    scaled.prepare([&](std::string_view s) { return pictures(s); }, render::windowPictureUses());
  }
}
BENCHMARK_CAPTURE(BM_PreparePictures, 1920x1080, 1920, 1080)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PreparePictures, 3840x2160, 3840, 2160)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
