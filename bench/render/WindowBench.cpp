// The cost of building the main window with the game's own pictures and fonts, and of drawing a
// whole frame of it with the painter at several screen sizes.
#include <benchmark/benchmark.h>

#include "platform/fontconfig/FontconfigFiles.h"
#include "render/Damage.h"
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

// The program at the title screen of a W x H screen, its pictures resized beforehand as the
// program does while the splash shows, and the window's pixels to draw on.
struct ScaledWindow {
  ScaledWindow(int width, int height)
      : scale(render::ScreenScale::forScreen(width, height)),
        glyphs(plat::fontFilesFor),
        fonts(glyphs, scale),
        scaled(scale),
        painter(fonts, scaled),
        h(1, scale.logicalSize({width, height}).x, scale.logicalSize({width, height}).y),
        screen(width, height) {
    scaled.prepare([&](std::string_view s) { return pictures(s); }, render::windowPictureUses());
    h.program = std::make_unique<app::Program>(app::ProgramServices{
        h.clock, h.errors, h.sound, h.random, [&](std::string_view s) { return pictures(s); }, h.dir});
    h.application().screenSize = scale.logicalSize({width, height});
    h.application().setTextMetrics(fonts);
    h.application().onPicturesComing = [this](const tk::ComingPictures& c) { scaled.shown().expect(c); };
    h.startToTitle();
  }
  void drawWhole() { painter.paint(h.main(), screen.view(), {0, 0, screen.view().width, screen.view().height}); }
  std::vector<tk::Rect> drawChanges() { return damage.redraw(painter, h.main(), screen.view(), false); }

  render::ScreenScale scale;
  render::FreeTypeGlyphs glyphs;
  render::ScaledText fonts;
  render::EmbeddedPictures pictures;
  render::ScaledPictures scaled;
  render::Painter painter;
  ProgramHarness h;
  render::Bitmap screen;
  render::Damage damage;
};

// A whole frame of the main window drawn at the scale of a W x H screen.
void drawFrames(benchmark::State& state, bool board, int width, int height) {
  ScaledWindow w(width, height);
  if (board) {
    w.h.startGame(1, 2);
    w.h.clickCard(28);
  }
  w.drawWhole();  // glyph and picture caches warm
  for (auto _ : state) {
    w.drawWhole();
    benchmark::DoNotOptimize(w.screen.view().pixels);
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

// A click on a card that completes a pair, to the pixels ready to send: the click's handler, then
// what it marked as changed drawn and compared with what the screen shows, as the front end does.
// Between clicks (not timed) the turn is resolved, and a new game starts when no pair lies apart.
void BM_PairCompletingClick(benchmark::State& state, int width, int height) {
  ScaledWindow w(width, height);
  std::int64_t pixels = 0;
  for (auto _ : state) {
    state.PauseTiming();
    std::vector<int> pair = w.h.setApart();
    if (pair.empty() || w.h.state().SetsFound > 10) {
      if (w.h.ui().Imagemenu->isShown()) w.h.clickControl(*w.h.ui().Imagemenu);
      w.h.startGame(1, 2);
      w.drawWhole();
      w.h.main().takeDirty();
      pair = w.h.setApart();
    }
    w.h.clickCard(pair[0]);
    w.drawChanges();
    state.ResumeTiming();
    w.h.clickCard(pair[1]);
    const std::vector<tk::Rect> rects = w.drawChanges();
    state.PauseTiming();
    for (const tk::Rect& r : rects) pixels += std::int64_t{r.w} * r.h;
    w.h.advance(2000);
    w.drawChanges();
    state.ResumeTiming();
  }
  state.counters["pixels_sent"] = benchmark::Counter(static_cast<double>(pixels), benchmark::Counter::kAvgIterations);
}
BENCHMARK_CAPTURE(BM_PairCompletingClick, 1024x768, 1024, 768)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PairCompletingClick, 1920x1080, 1920, 1080)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PairCompletingClick, 3840x2160, 3840, 2160)->Unit(benchmark::kMillisecond);

// A click that changes the screen, to the pixels ready to send: the click's handler, then what
// it marked as changed drawn and compared with what the screen shows, as the front end does.
// Start goes from the title screen to the board, Menu back, High-score opens the high-score panel
// over the title screen and OK closes it; between clicks (not timed) the screen goes back.
enum class ScreenChange { Start, Menu, HighScore, HighScoreOk };

void BM_ScreenChange(benchmark::State& state, ScreenChange change, int width, int height) {
  ScaledWindow w(width, height);
  const view::MainControls& ui = w.h.ui();
  const auto click = [&](const tk::Control& c) {
    w.h.clickControl(c);
    return w.drawChanges();
  };
  // The screen before the timed click, and the click that changes it.
  const auto before = [&] {
    if (change == ScreenChange::Menu && !ui.Imagemenu->isShown()) click(*ui.Imagestart);
    if (change != ScreenChange::Menu && ui.Imagemenu->isShown()) click(*ui.Imagemenu);
    if (change == ScreenChange::HighScoreOk && !ui.HighPanel->isShown()) click(*ui.Imagehigh);
    if (change == ScreenChange::HighScore && ui.HighPanel->isShown()) click(*ui.Imageok);
  };
  const tk::Control* timed = change == ScreenChange::Start       ? ui.Imagestart
                             : change == ScreenChange::Menu      ? ui.Imagemenu
                             : change == ScreenChange::HighScore ? ui.Imagehigh
                                                                 : ui.Imageok;
  w.drawWhole();
  w.h.main().takeDirty();
  std::int64_t pixels = 0;
  for (auto _ : state) {
    state.PauseTiming();
    before();
    state.ResumeTiming();
    const std::vector<tk::Rect> rects = click(*timed);
    state.PauseTiming();
    for (const tk::Rect& r : rects) pixels += std::int64_t{r.w} * r.h;
    state.ResumeTiming();
  }
  state.counters["pixels_sent"] = benchmark::Counter(static_cast<double>(pixels), benchmark::Counter::kAvgIterations);
}

// Each screen change at each of three screen sizes.
[[maybe_unused]] const bool screenChangesRegistered = [] {
  const std::pair<const char*, ScreenChange> changes[] = {{"Start", ScreenChange::Start},
                                                          {"Menu", ScreenChange::Menu},
                                                          {"HighScore", ScreenChange::HighScore},
                                                          {"HighScoreOk", ScreenChange::HighScoreOk}};
  const tk::Point sizes[] = {{1024, 768}, {1920, 1080}, {3840, 2160}};
  for (const auto& [name, change] : changes)
    for (const tk::Point size : sizes)
      benchmark::RegisterBenchmark(
          ("BM_ScreenChange/" + std::string(name) + "/" + std::to_string(size.x) + "x" + std::to_string(size.y))
              .c_str(),
          BM_ScreenChange, change, size.x, size.y)
          ->Unit(benchmark::kMillisecond);
  return true;
}();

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

// One face resized from its twice-size picture when a screen first shows it, as the worker does:
// on the title picture (200 x 120) and on a turned card (inside its bevels).
void BM_ResizeShownFace(benchmark::State& state, int width, int height, int insideLines) {
  render::EmbeddedPictures pictures;
  const render::ScreenScale scale = render::ScreenScale::forScreen(width, height);
  const int w = scale.deviceLengthInside(200, insideLines), h = scale.deviceLengthInside(120, insideLines);
  for (auto _ : state) {
    const tk::ImageRef twice = pictures("Rb7@2x");
    benchmark::DoNotOptimize(render::ScaledPictures::resized(*twice, w, h, false));
  }
}
BENCHMARK_CAPTURE(BM_ResizeShownFace, title_1920x1080, 1920, 1080, 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ResizeShownFace, card_1920x1080, 1920, 1080, 2)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ResizeShownFace, title_3840x2160, 3840, 2160, 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ResizeShownFace, card_3840x2160, 3840, 2160, 2)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
