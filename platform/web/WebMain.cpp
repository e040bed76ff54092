// Zandrevo in the browser: the game in the page's one canvas, run in the page's frames when
// something came in and in timeouts when a timer is due.
// The page has put the game's files in place before this starts: the sound library in /game,
// the fonts in /fonts, the pictures for the device's scale in /pictures, and the high-score
// folder /scores, kept in the browser's storage.
#include <SDL.h>
#include <emscripten.h>
#include <emscripten/html5.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "app/Program.h"
#include "platform/program/LibrarySound.h"
#include "platform/web/CanvasFrontEnd.h"
#include "platform/web/FrameScheduler.h"
#include "platform/web/IdleAudio.h"
#include "platform/web/PictureFolder.h"
#include "platform/web/ScoreStorage.h"
#include "platform/web/SlicedPreparation.h"
#include "platform/web/WebFontFiles.h"
#include "render/FreeTypeGlyphs.h"
#include "render/ScaledText.h"
#include "toolkit/Clock.h"
#include "toolkit/FrameErrorBox.h"
#include "toolkit/Random.h"

namespace {

// clang-format off
EM_JS(void, zandrevo_page_wants_text, (int wanted), {
  if (Module['zandrevoWantsText']) Module['zandrevoWantsText'](!!wanted);
});
EM_JS(void, zandrevo_page_ended, (), {
  if (Module['zandrevoEnded']) Module['zandrevoEnded']();
});
// clang-format on

// Slices of picture preparation leave most of a 60 Hz frame to the page.
constexpr double kPreparationSliceMs = 6.0;

class WebGame {
 public:
  WebGame(SDL_Window* canvas, tk::Point device)
      : sound_(plat::SilentCallback::ReturnsSilence),
        program_(
            {clock_, errors_, sound_, random_, [this](std::string_view slot) { return pictures_(slot); }, "/scores"}),
        frontEnd_(program_.application(), text_, canvas, device),
        preparation_([this](std::string_view slot) { return pictures_(slot); }, frontEnd_.pictures()) {
    tk::Application& app = program_.application();
    errors_.attach(app);
    app.setTextMetrics(text_);
    // The faces a game start names are resized when first drawn and kept while named.
    app.onPicturesComing = [this](const tk::ComingPictures& coming) { frontEnd_.pictures().shown().expect(coming); };
    frontEnd_.setAfterHandlers([this] {
      sound_.deliverRequests();
      errors_.frame();
      scores_.saveWhenChanged();
    });
    frontEnd_.setScaleChanged([this](render::ScaledPictures& scaled) {
      preparing_ = true;
      preparation_.restart(scaled);
    });
  }

  void start() { frontEnd_.start(); }

  // The page holds the storage's lock and has put the stored list in place: this run's results
  // go into it, a failure shown in the error box.
  void saveAgain() {
    tk::Application& app = program_.application();
    if (app::TForm1* main = program_.mainWindow()) app.dispatch([main] { main->highScores().SaveHighScores(); });
    scores_.savedAgain();
    frontEnd_.wakeUp();
  }
  void notStored(const std::string& reason) {
    program_.application().dispatch(
        [&reason] { throw std::runtime_error(std::string("Cannot write file zandrevo.qwe: ") + reason); });
    frontEnd_.wakeUp();
  }

  // Milliseconds until the next frame has something to do: 0 at once, -1 when only input can bring something.
  std::int64_t msUntilDue() const {
    if (preparing_) return 0;
    const std::int64_t game = frontEnd_.msUntilDue(), audio = audio_.msUntilLook(emscripten_get_now());
    return game < 0 ? audio : audio < 0 ? game : std::min(game, audio);
  }

  // False once the game has ended.
  bool frame() {
    frontEnd_.frame();
    if (preparing_) preparing_ = preparation_.slice(kPreparationSliceMs);
    audio_.follow(sound_.sounding(), emscripten_get_now());
    if (const bool wants = frontEnd_.wantsText(); wants != wantsText_) {
      wantsText_ = wants;
      zandrevo_page_wants_text(wants);
    }
    return !program_.application().terminated();
  }

 private:
  tk::SteadyClock clock_;
  tk::FrameErrorBox errors_{std::cerr};
  render::FreeTypeGlyphs glyphs_{plat::webFontFilesFor};
  render::ScaledText text_{glyphs_};
  plat::PictureFolder pictures_{"/pictures"};
  plat::LibrarySound sound_;
  tk::MersenneRandom random_;
  plat::ScoreStorage scores_{"/scores"};
  app::Program program_;
  plat::CanvasFrontEnd frontEnd_;
  plat::SlicedPreparation preparation_;
  plat::IdleAudio audio_;
  bool preparing_ = true;
  bool wantsText_ = false;
};

// The game lives from the first frame to its end; its frames outlive main().
std::optional<WebGame>& theGame() {
  static std::optional<WebGame> game;
  return game;
}

void runFrame();

plat::FrameScheduler& frames() {
  static plat::FrameScheduler scheduler(runFrame);
  return scheduler;
}

void nextFrame(std::int64_t inMs) {
  if (inMs == 0)
    frames().soon();
  else if (inMs > 0)
    frames().after(static_cast<double>(inMs));
}

void runFrame() {
  std::optional<WebGame>& game = theGame();
  bool goesOn = false;
  try {
    goesOn = game && game->frame();
  } catch (const std::exception& e) {  // the game cannot draw: no font, no canvas
    std::fprintf(stderr, "zandrevo: %s\n", e.what());
  }
  if (goesOn) {
    nextFrame(game->msUntilDue());
    return;
  }
  frames().cancel();
  game.reset();
  SDL_Quit();
  zandrevo_page_ended();
}

// Whatever comes in (a click, a key, a new size of the page) is handled at the page's next frame;
// the mark SDL puts after each poll of its events is no news.
int onEvent(void*, SDL_Event* e) {
  if (theGame() && e->type != SDL_POLLSENTINEL) frames().soon();
  return 0;
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void zandrevo_save_scores_again() {
  if (!theGame()) return;
  theGame()->saveAgain();
  frames().soon();
}

EMSCRIPTEN_KEEPALIVE void zandrevo_scores_not_stored(const char* reason) {
  if (!theGame()) return;
  theGame()->notStored(reason);
  frames().soon();
}
}

int main() {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "zandrevo: no canvas to show the game on (%s)\n", SDL_GetError());
    return 1;
  }
  // The sound library is read by its plain name, from the folder the game runs in.
  if (chdir("/game") != 0) {
    std::perror("zandrevo: /game");
    return 1;
  }
  double cssWidth = 0, cssHeight = 0;
  emscripten_get_element_css_size("#canvas", &cssWidth, &cssHeight);
  // Sized by the page: SDL keeps the canvas at the page's size times the device's pixel ratio.
  SDL_Window* canvas = SDL_CreateWindow("Zandrevo", 0, 0, static_cast<int>(cssWidth), static_cast<int>(cssHeight),
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!canvas) {
    std::fprintf(stderr, "zandrevo: no canvas to show the game on (%s)\n", SDL_GetError());
    return 1;
  }
  int width = 0, height = 0;
  emscripten_get_canvas_element_size("#canvas", &width, &height);
  try {
    theGame().emplace(canvas, tk::Point{width, height});
    theGame()->start();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "zandrevo: %s\n", e.what());
    return 1;
  }
  SDL_AddEventWatch(onEvent, nullptr);
  runFrame();
  // The game goes on in the page's frames and timeouts after main() has returned.
  emscripten_exit_with_live_runtime();
}
