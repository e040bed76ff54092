#pragma once
// The real program's event loop: a native window for each shown window of the application,
// mouse and keyboard input into the toolkit, timers, animations, and drawing of what changed.
// It sleeps until the next timer tick or animation frame. It also runs the toolkit's modal
// windows: input and drawing go on while one is up, timers wait. The windows are shown at the
// screen's scale: the toolkit works in design pixels, the native windows and the drawing in
// device pixels. The main window covers its display or sits in a frame (F11 and Alt+Enter switch);
// whatever size it takes, the scale is worked out again from it and the toolkit's screen follows.
#include <SDL.h>

#include <list>
#include <memory>
#include <vector>

#include "platform/Diagnostics.h"
#include "platform/Presenter.h"
#include "platform/SdlHandles.h"
#include "platform/WindowMode.h"
#include "platform/WindowSystem.h"
#include "render/Bitmap.h"
#include "render/Damage.h"
#include "render/Painter.h"
#include "render/PictureScales.h"
#include "render/ScaledText.h"
#include "toolkit/Application.h"
#include "toolkit/Image.h"
#include "toolkit/ModalLoop.h"

namespace plat {

class SdlFrontEnd final : public tk::ModalLoop {
 public:
  // Where the main window goes at start.
  struct Start {
    WindowMode mode;
    std::size_t display;   // in the system's displays
    tk::Rect displayArea;  // that display's bounds
  };
  // `text` and the current `pictures` are made for the scale of the main window's first area.
  SdlFrontEnd(tk::Application& app, WindowSystem& system, render::ScaledText& text, render::PictureScales& pictures,
              Start start, tk::ImageRef icon);
  ~SdlFrontEnd() override;

  void run();
  void showWindows() override;
  void runWhile(const std::function<bool()>& open) override;
  // Runs after each pass of the handlers (input, timers), before drawing.
  void setAfterHandlers(std::function<void()> f) { afterHandlers_ = std::move(f); }

 private:
  struct Native {
    tk::Form* form;
    WindowPtr window;
    bool shown = false;
    tk::Point position;                    // device pixels
    tk::Point size;                        // device pixels
    bool unsent = true;                    // the screen lacks the window's pixels: all that is drawn goes there
    render::Bitmap shadow;                 // the window's pixels where its surface holds them in another format
    std::unique_ptr<Presenter> presenter;  // goes before the window
  };
  struct Geometry {
    tk::Point position, size;
  };
  // Where a window lies on the screen and how large it is there, in device pixels.
  Geometry deviceGeometry(const tk::Form& form) const;
  tk::Point toLogical(tk::Point device) const;
  Native* nativeOf(const tk::Form& form);
  Native* nativeOf(Uint32 windowId);
  void syncWindows();
  void forgetWindow(const Native& n);
  void handle(const SDL_Event& e);
  void present();
  void drawAndSend(Native& n);
  render::BitmapView windowPixels(Native& n, SDL_Surface* surface);
  void copyShadow(const render::Bitmap& shadow, SDL_Surface* surface, const std::vector<SDL_Rect>& rects);
  void updateCursor();
  void makeCursors();
  // The main window's size, mode and display (SdlFrontEndWindowMode.cpp).
  bool isMain(const Native& n) const { return n.form->maximized(); }
  SDL_Window* mainWindow();
  void setUpMainWindow(SDL_Window* window);
  void mainWindowResized(Native& n, tk::Point size);
  void switchWindowMode();
  void displaysChanged();
  void coverDisplayAgainIfOff();
  void takeNewScale();
  int waitMs() const;
  void handleQueuedEvents(const std::function<bool()>& goOn);
  void redrawArrivedPictures();
  void pass(const std::function<bool()>& goOn, bool modal);

  tk::Application& app_;
  WindowSystem& system_;
  render::ScaledText& text_;
  render::PictureScales& pictures_;
  render::ScreenScale scale_;
  WindowMode mode_;                     // its window size: as given, else as the player last left the window
  std::size_t display_;                 // in the system's displays
  tk::Rect displayArea_;                // its bounds
  tk::Rect mainArea_;                   // where the main window lies, device pixels
  tk::Rect covered_;                    // the display area full screen was last asked for
  int coverAttemptsLeft_ = 0;           // after a change of displays, while the window does not cover its display
  std::uint64_t nextCoverAttempt_ = 0;  // SDL_GetTicks64
  std::unique_ptr<render::Painter> painter_;
  tk::ImageRef icon_;
  std::list<Native> natives_;  // a list: handlers that open a modal window add one while others are in use
  tk::Form* lastActive_ = nullptr;
  tk::Form* lastTop_ = nullptr;
  std::int64_t nextWakeUp_ = 0;  // the first pass names the next one
  tk::Control* pressed_ = nullptr;
  tk::Form* mouseForm_ = nullptr;
  tk::Point mouse_;
  CursorPtr arrow_, hand_, noEntry_;
  SDL_Cursor* current_ = nullptr;
  Diagnostics report_;
  render::Damage damage_;
  std::function<void()> afterHandlers_;
};

}  // namespace plat
