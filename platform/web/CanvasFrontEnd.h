#pragma once
// The game's windows in the browser's one canvas. Every shown window is drawn into a layer of its
// own, at its size in device pixels, and the layers are put together, bottom to top on black,
// into the canvas wherever something changed; only those rectangles go to the page. Clicks and
// taps go to the window under them, keys to the window that takes input. The page calls frame()
// once per animation frame: it handles what came in, fires what is due, draws, and returns; it
// never waits. Timers wait while a modal window is up, as they do inside the desktop's modal loop.
#include <SDL.h>

#include <functional>
#include <memory>
#include <vector>

#include "platform/ChangedDrawing.h"
#include "platform/FontBook.h"
#include "platform/ScaledPictures.h"
#include "platform/SdlHandles.h"
#include "platform/SurfaceRenderer.h"
#include "platform/web/CanvasPresenter.h"
#include "toolkit/Application.h"

namespace plat {

class CanvasFrontEnd {
 public:
  // `canvas` is SDL's window on the page's canvas, `device` its size in device pixels.
  CanvasFrontEnd(tk::Application& app, FontBook& fonts, SDL_Window* canvas, tk::Point device);

  // The pictures resized for the current scale; made anew when the scale changes.
  ScaledPictures& pictures() { return *pictures_; }
  // Runs after each pass of the handlers, before drawing.
  void setAfterHandlers(std::function<void()> f) { afterHandlers_ = std::move(f); }
  // Runs when a resize brought a new scale, with the pictures made for it.
  void setScaleChanged(std::function<void(ScaledPictures&)> f) { scaleChanged_ = std::move(f); }
  // Whether a shown, enabled edit field has the keyboard: the page then offers its on-screen keyboard.
  bool wantsText() const;

  void start();
  void frame();

 private:
  struct Layer {
    tk::Form* form;
    SurfacePtr pixels;
    tk::Rect place;  // on the canvas, device pixels
    bool drawn = false;
  };
  tk::Rect deviceGeometry(const tk::Form& form) const;
  void followCanvasSize();
  void useScale(const ScreenScale& scale);
  void handle(const SDL_Event& e);
  tk::Point toDevice(int x, int y) const;
  // The topmost shown window at a canvas point, and the point in its design pixels.
  tk::Form* formAt(tk::Point device, tk::Point& logical) const;
  void syncLayers();
  void drawLayers();
  void compose();
  void damage(const tk::Rect& r);

  tk::Application& app_;
  FontBook& fonts_;
  SDL_Window* canvas_;
  tk::Point device_;
  ScreenScale scale_;
  std::unique_ptr<ScaledPictures> pictures_;
  std::unique_ptr<SurfaceRenderer> renderer_;
  ChangedDrawing changedDrawing_;
  SurfacePtr screen_;  // what the canvas shows
  CanvasPresenter presenter_;
  std::vector<Layer> layers_;  // bottom to top
  std::vector<tk::Form*> order_;
  std::vector<tk::Rect> damage_;
  std::int64_t nextWakeUp_ = 0;
  bool wasModal_ = false;
  bool input_ = false;  // something came in since the last pass of the handlers
  tk::Control* pressed_ = nullptr;
  std::function<void()> afterHandlers_;
  std::function<void(ScaledPictures&)> scaleChanged_;
};

}  // namespace plat
