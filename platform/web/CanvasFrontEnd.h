#pragma once
// The game's windows in the browser's one canvas. Every shown window is painted into a layer of
// its own, at its size in device pixels, and the layers are put together, bottom to top on black,
// into the screen's bitmap wherever something changed; only those rectangles go to the page.
// Clicks and taps go to the window under them, keys to the window that takes input. The page
// calls frame() when input came or msUntilDue() has passed: it handles what came in, fires what is
// due, draws, and returns; it never waits. A frame with no input and nothing due does nothing more.
// Timers wait while a modal window is up, as they do inside the desktop's modal loop.
#include <SDL.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/web/CanvasPresenter.h"
#include "render/Bitmap.h"
#include "render/Damage.h"
#include "render/Painter.h"
#include "render/ScaledPictures.h"
#include "render/ScaledText.h"
#include "toolkit/Application.h"

namespace plat {

class CanvasFrontEnd {
 public:
  // `canvas` is SDL's window on the page's canvas, `device` its size in device pixels; `text`
  // follows the scale the front end picks.
  CanvasFrontEnd(tk::Application& app, render::ScaledText& text, SDL_Window* canvas, tk::Point device);

  // The pictures resized for the current scale; made anew when the scale changes.
  render::ScaledPictures& pictures() { return *pictures_; }
  // Runs after each pass of the handlers, before drawing.
  void setAfterHandlers(std::function<void()> f) { afterHandlers_ = std::move(f); }
  // Runs when a resize brought a new scale, with the pictures made for it.
  void setScaleChanged(std::function<void(render::ScaledPictures&)> f) { scaleChanged_ = std::move(f); }
  // Whether a shown, enabled edit field has the keyboard: the page then offers its on-screen keyboard.
  bool wantsText() const;

  void start();
  void frame();
  // Milliseconds until the next frame has something to do: 0 at once, -1 when only input can bring something.
  std::int64_t msUntilDue() const;
  // Something outside the handlers (the page) ran game code: the next frame looks at everything.
  void wakeUp() { woken_ = true; }

 private:
  struct Layer {
    tk::Form* form;
    render::Bitmap pixels;  // the window as the canvas shows it
    tk::Rect place;         // on the canvas, device pixels
    bool drawn = false;
  };
  tk::Rect deviceGeometry(const tk::Form& form) const;
  void followCanvasSize();
  void useScale(const render::ScreenScale& scale);
  void handle(const SDL_Event& e);
  tk::Point toDevice(int x, int y) const;
  // The topmost shown window at a canvas point, and the point in its design pixels.
  tk::Form* formAt(tk::Point device, tk::Point& logical) const;
  void syncLayers();
  void drawLayers();
  void compose();
  void damage(const tk::Rect& r);

  tk::Application& app_;
  render::ScaledText& text_;
  SDL_Window* canvas_;
  tk::Point device_;
  render::ScreenScale scale_;
  std::unique_ptr<render::ScaledPictures> pictures_;
  std::unique_ptr<render::Painter> painter_;
  render::Damage changes_;
  render::Bitmap screen_;  // what the canvas shows
  CanvasPresenter presenter_;
  std::vector<Layer> layers_;  // bottom to top
  std::vector<tk::Form*> order_;
  std::vector<tk::Rect> damage_;
  std::int64_t nextWakeUp_ = 0;
  bool wasModal_ = false;
  bool input_ = false;  // something came in since the last pass of the handlers
  bool woken_ = true;
  tk::Control* pressed_ = nullptr;
  tk::Form* mouseForm_ = nullptr;  // where the pointer was last seen, and at which design point
  tk::Point mouse_;
  std::function<void()> afterHandlers_;
  std::function<void(render::ScaledPictures&)> scaleChanged_;
};

}  // namespace plat
