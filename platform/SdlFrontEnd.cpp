#include "platform/SdlFrontEnd.h"

#include <stdexcept>
#include <string>

#include "media/TextEncoding.h"
#include "platform/HandCursor.h"
#include "platform/KeyCodes.h"
#include "platform/NoEntryCursor.h"
#include "platform/WindowMode.h"
#include "render/DeviceRects.h"

namespace plat {

SdlFrontEnd::SdlFrontEnd(tk::Application& app, WindowSystem& system, render::ScaledText& text,
                         render::PictureScales& pictures, Start start, tk::ImageRef icon)
    : app_(app),
      system_(system),
      text_(text),
      pictures_(pictures),
      scale_(pictures.current().scale()),
      mode_(start.mode),
      display_(start.display),
      displayArea_(start.displayArea),
      mainArea_(mode_.fullScreen ? displayArea_ : windowArea(displayArea_, mode_.windowSize)),
      painter_(std::make_unique<render::Painter>(text, pictures.current())),
      icon_(std::move(icon)),
      arrow_(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW)) {
  makeCursors();
  SDL_StartTextInput();
}

// Scaled windows get the game's own hand at their scale; the system's one stays small.
void SdlFrontEnd::makeCursors() {
  hand_.reset(scale_.identity() ? nullptr : createHandCursor(scale_.factor()));
  if (!hand_) hand_.reset(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND));
  noEntry_.reset(createNoEntryCursor(scale_.factor()));
  current_ = nullptr;
}

SdlFrontEnd::~SdlFrontEnd() {
  SDL_StopTextInput();
  const auto noWakeUps = system_.holdWakeUps();
  natives_.clear();
}

SdlFrontEnd::Native* SdlFrontEnd::nativeOf(const tk::Form& form) {
  for (Native& n : natives_)
    if (n.form == &form) return &n;
  return nullptr;
}

SdlFrontEnd::Native* SdlFrontEnd::nativeOf(Uint32 windowId) {
  SDL_Window* w = SDL_GetWindowFromID(windowId);
  for (Native& n : natives_)
    if (n.window.get() == w) return &n;
  return nullptr;
}

SdlFrontEnd::Geometry SdlFrontEnd::deviceGeometry(const tk::Form& form) const {
  // A maximised window is the main one: it lies where the desktop put it, and covers also the
  // pixels its design size leaves over.
  if (form.maximized()) return {{mainArea_.x, mainArea_.y}, {mainArea_.w, mainArea_.h}};
  const tk::Point size{scale_.deviceLength(form.width()), scale_.deviceLength(form.height())};
  if (form.centred())
    return {{displayArea_.x + (displayArea_.w - size.x) / 2, displayArea_.y + (displayArea_.h - size.y) / 2}, size};
  // Other places are the main window's.
  return {{mainArea_.x + scale_.toDevice(form.position().x), mainArea_.y + scale_.toDevice(form.position().y)}, size};
}

tk::Point SdlFrontEnd::toLogical(tk::Point device) const { return render::toLogical(scale_, device); }

// Gives every shown window a native one, made hidden and set up before it is shown, and follows
// the toolkit's places, sizes, stacking and activation.
void SdlFrontEnd::syncWindows() {
  {
    const auto noWakeUps = system_.holdWakeUps();
    std::erase_if(natives_, [&](const Native& n) {
      for (const auto& f : app_.forms())
        if (f.get() == n.form) return false;
      forgetWindow(n);
      return true;
    });
  }
  for (const auto& f : app_.forms()) {
    tk::Form& form = *f;
    Native* n = nativeOf(form);
    const Geometry at = deviceGeometry(form);
    if (!n && form.shown()) {
      const Uint32 resizable = form.maximized() ? SDL_WINDOW_RESIZABLE : 0;
      WindowPtr window(SDL_CreateWindow(form.caption().c_str(), at.position.x, at.position.y, at.size.x, at.size.y,
                                        SDL_WINDOW_HIDDEN | SDL_WINDOW_BORDERLESS | resizable));
      if (!window) continue;
      SDL_Window* w = window.get();
      std::unique_ptr<Presenter> presenter = presenterFor(w);
      if (icon_ && !icon_->frames.empty()) {
        auto* px = const_cast<std::uint32_t*>(icon_->frames[0].pixels.data());
        SurfacePtr s(SDL_CreateRGBSurfaceWithFormatFrom(px, icon_->width, icon_->height, 32, icon_->width * 4,
                                                        SDL_PIXELFORMAT_ARGB8888));
        if (s) SDL_SetWindowIcon(w, s.get());
      }
      natives_.push_back({&form, std::move(window), false, at.position, at.size, true, {}, std::move(presenter)});
      system_.useWindow(w);
      n = &natives_.back();
      if (isMain(*n)) setUpMainWindow(w);
    }
    if (!n) continue;
    // The desktop places and sizes the main window; its events tell how.
    if (n->position != at.position && !isMain(*n)) {
      SDL_SetWindowPosition(n->window.get(), at.position.x, at.position.y);
      n->position = at.position;
    }
    if (n->size != at.size && !isMain(*n)) {
      SDL_SetWindowSize(n->window.get(), at.size.x, at.size.y);
      n->size = at.size;
      n->unsent = true;
      form.invalidateAll();
    }
    if (form.shown() != n->shown) {
      n->shown = form.shown();
      if (n->shown) {
        SDL_ShowWindow(n->window.get());
        n->presenter->shownAgain();
        n->unsent = true;
        form.invalidateAll();
      } else {
        SDL_HideWindow(n->window.get());
      }
    }
  }
  const auto& stack = app_.windowStack();
  tk::Form* top = stack.empty() ? nullptr : stack.back();
  if (top != lastTop_ || app_.inputForm() != lastActive_) {
    lastTop_ = top;
    lastActive_ = app_.inputForm();
    if (Native* n = top ? nativeOf(*top) : nullptr) {
      system_.raise(n->window.get(), isMain(*n) && mode_.fullScreen);
      // Raising may have shown the window anew (on Wayland).
      n->presenter->shownAgain();
    }
    // Without a window manager nobody else hands the keyboard to the active window.
    if (Native* n = lastActive_ ? nativeOf(*lastActive_) : nullptr) SDL_SetWindowInputFocus(n->window.get());
  }
}

// A window that is gone takes the pointer's state with it.
void SdlFrontEnd::forgetWindow(const Native& n) {
  if (mouseForm_ == n.form) mouseForm_ = nullptr;
  pressed_ = nullptr;
  if (lastTop_ == n.form) lastTop_ = nullptr;
  if (lastActive_ == n.form) lastActive_ = nullptr;
}

void SdlFrontEnd::handle(const SDL_Event& e) {
  if (system_.displaysChangedBy(e)) return displaysChanged();
  switch (e.type) {
    case SDL_QUIT:
      if (app_.primary()) app_.primary()->close();
      app_.terminate();
      break;
    case SDL_WINDOWEVENT:
      if (Native* n = nativeOf(e.window.windowID)) {
        if (e.window.event == SDL_WINDOWEVENT_CLOSE) app_.requestClose(*n->form);
        if (e.window.event == SDL_WINDOWEVENT_EXPOSED) {
          n->unsent = true;
          n->form->invalidateAll();
        }
        if (isMain(*n)) {
          if (e.window.event == SDL_WINDOWEVENT_MOVED)
            mainArea_ = {e.window.data1, e.window.data2, mainArea_.w, mainArea_.h};
          if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) mainWindowResized(*n, {e.window.data1, e.window.data2});
        } else if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED &&
                   n->size != tk::Point{e.window.data1, e.window.data2}) {
          // A size the window was given is no news; another one is the window's new design size.
          n->size = {e.window.data1, e.window.data2};
          n->unsent = true;
          const tk::Point size = toLogical(n->size);
          n->form->resize(size.x, size.y);
          n->form->invalidateAll();
        }
      }
      break;
    case SDL_MOUSEMOTION:
      if (Native* n = nativeOf(e.motion.windowID)) {
        const tk::Point at = toLogical({e.motion.x, e.motion.y});
        // A window that appears under a resting pointer hears of it, but the pointer has not moved.
        const bool moved = mouseForm_ != n->form || at != mouse_;
        mouseForm_ = n->form;
        mouse_ = at;
        if (moved) app_.pointerMoved(*n->form);
      }
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (Native* n = nativeOf(e.button.windowID); n && e.button.button == SDL_BUTTON_LEFT) {
        mouseForm_ = n->form;
        mouse_ = toLogical({e.button.x, e.button.y});
        pressed_ = n->form->controlAt(mouse_);
        app_.pointerMoved(*n->form);
      }
      break;
    case SDL_MOUSEBUTTONUP:
      // A click is a press and a release on the same control.
      if (Native* n = nativeOf(e.button.windowID); n && e.button.button == SDL_BUTTON_LEFT) {
        const tk::Point p = toLogical({e.button.x, e.button.y});
        if (pressed_ && n->form->controlAt(p) == pressed_) {
          report_.clicked();
          app_.click(*n->form, p);
        }
        pressed_ = nullptr;
      }
      break;
    case SDL_KEYDOWN:
      if (switchesWindowMode(e.key.keysym)) {
        if (!e.key.repeat) switchWindowMode();
      } else if (tk::Form* f = app_.inputForm()) {
        if (int key = virtualKey(e.key.keysym.sym)) app_.keyDown(*f, key, heldModifiers(e.key.keysym.mod));
        // A paste arrives as typed text: the clipboard's first line.
        if (isPasteKey(e.key.keysym)) app_.typeText(*f, pastedText());
      }
      break;
    case SDL_TEXTINPUT:
      if (tk::Form* f = app_.inputForm()) app_.typeText(*f, media::windows1252FromUtf8(e.text.text));
      break;
    default:
      break;
  }
}

void SdlFrontEnd::present() {
  for (Native& n : natives_) {
    if (!n.shown || !n.form->dirty()) continue;
    report_.drawingStarts();
    drawAndSend(n);
  }
  pictures_.current().shown().frameSent();
}

// Paints what the window marked as changed and sends the screen only the pixels that differ from
// what it shows; until the window's first pixels have gone there, everything painted goes.
void SdlFrontEnd::drawAndSend(Native& n) {
  SDL_Surface* surface = n.presenter->canvas();
  const render::BitmapView pixels = windowPixels(n, surface);
  std::vector<SDL_Rect> rects;
  for (const tk::Rect& r : damage_.redraw(*painter_, *n.form, pixels, n.unsent)) rects.push_back({r.x, r.y, r.w, r.h});
  if (rects.empty()) return;
  if (pixels.pixels != surface->pixels) copyShadow(n.shadow, surface, rects);
  n.presenter->present(rects);
  n.unsent = false;
  std::int64_t sent = 0;
  for (const SDL_Rect& r : rects) sent += static_cast<std::int64_t>(r.w) * r.h;
  report_.sent(sent, static_cast<int>(rects.size()));
}

// The window's surface itself where it holds 32-bit pixels as the painter does; otherwise a
// bitmap of the window's own, copied to the surface where it changed.
render::BitmapView SdlFrontEnd::windowPixels(Native& n, SDL_Surface* surface) {
  const Uint32 format = surface->format->format;
  if ((format == SDL_PIXELFORMAT_XRGB8888 || format == SDL_PIXELFORMAT_ARGB8888) && !SDL_MUSTLOCK(surface))
    return {static_cast<std::uint32_t*>(surface->pixels), surface->w, surface->h, surface->pitch / 4};
  if (n.shadow.width() != surface->w || n.shadow.height() != surface->h) {
    n.shadow = render::Bitmap(surface->w, surface->h);
    n.unsent = true;
    n.form->invalidateAll();
  }
  return n.shadow.view();
}

void SdlFrontEnd::copyShadow(const render::Bitmap& shadow, SDL_Surface* surface, const std::vector<SDL_Rect>& rects) {
  const render::BitmapView pixels = shadow.view();
  SurfacePtr from(SDL_CreateRGBSurfaceWithFormatFrom(pixels.pixels, pixels.width, pixels.height, 32, pixels.stride * 4,
                                                     SDL_PIXELFORMAT_ARGB8888));
  if (!from) throw std::runtime_error(std::string("cannot draw on the game's window (") + SDL_GetError() + ")");
  SDL_SetSurfaceBlendMode(from.get(), SDL_BLENDMODE_NONE);
  for (SDL_Rect r : rects) {
    SDL_Rect to = r;
    if (SDL_BlitSurface(from.get(), &r, surface, &to) != 0)
      throw std::runtime_error(std::string("cannot draw on the game's window (") + SDL_GetError() + ")");
  }
}

void SdlFrontEnd::updateCursor() {
  SDL_Cursor* want = arrow_.get();
  if (mouseForm_ && mouseForm_->shown()) {
    switch (mouseForm_->cursorAt(mouse_)) {
      case tk::Cursor::Hand:
        want = hand_.get();
        break;
      case tk::Cursor::No:
        want = noEntry_.get();
        break;
      case tk::Cursor::Default:
        break;
    }
  }
  if (want && want != current_) {
    SDL_SetCursor(want);
    current_ = want;
  }
}

// Until the next timer tick or animation frame; with nothing due, a second at most. While the
// pictures for a new scale are being prepared, a frame at most, to take them over soon; while
// the window is to cover its display again, until then.
int SdlFrontEnd::waitMs() const {
  int longest = pictures_.preparing() ? 16 : 1000;
  if (coverAttemptsLeft_ > 0)
    longest = static_cast<int>(std::clamp<std::int64_t>(
        static_cast<std::int64_t>(nextCoverAttempt_) - static_cast<std::int64_t>(SDL_GetTicks64()), 0, longest));
  if (nextWakeUp_ < 0) return longest;
  return static_cast<int>(std::clamp<std::int64_t>(nextWakeUp_ - app_.now(), 0, longest));
}

// The events that have come in, without asking the X server again: the wait just did.
void SdlFrontEnd::handleQueuedEvents(const std::function<bool()>& goOn) {
  SDL_Event e;
  while (goOn() && SDL_PeepEvents(&e, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1) handle(e);
}

// A picture drawn meanwhile from a stand-in shows as it should once its resized version is there.
void SdlFrontEnd::redrawArrivedPictures() {
  const std::vector<const tk::Image*> arrived = pictures_.current().shown().takeArrived();
  for (Native& n : natives_) render::redrawShowing(*n.form, arrived);
}

// One pass of the loop after the wait: input, timers and animations, windows, drawing. A modal
// window's loop runs inside a handler, where no timer may tick.
void SdlFrontEnd::pass(const std::function<bool()>& goOn, bool modal) {
  handleQueuedEvents(goOn);
  if (system_.displaysChangedMeanwhile()) displaysChanged();
  coverDisplayAgainIfOff();
  takeNewScale();
  nextWakeUp_ = modal ? app_.animateWindows() : app_.serveWakeUp(nextWakeUp_);
  if (afterHandlers_) afterHandlers_();
  redrawArrivedPictures();
  syncWindows();
  present();
  updateCursor();
}

void SdlFrontEnd::showWindows() {
  syncWindows();
  present();
}

// The loop of a modal window, run from inside the handler that opened it. It stops handling
// events the moment the window closes: the rest belong to the loop outside, after that handler.
void SdlFrontEnd::runWhile(const std::function<bool()>& open) {
  showWindows();
  const auto goOn = [&] { return open() && !app_.terminated(); };
  while (goOn()) {
    system_.waitForEvents(waitMs());
    pass(goOn, true);
  }
  // The key that closed the window also typed its character; it is not meant for the one below.
  SDL_FlushEvent(SDL_TEXTINPUT);
}

void SdlFrontEnd::run() {
  app_.start();
  if (afterHandlers_) afterHandlers_();
  syncWindows();
  present();
  const auto goOn = [&] { return !app_.terminated(); };
  while (goOn()) {
    system_.waitForEvents(waitMs());
    report_.wokeUp();
    pass(goOn, false);
  }
  // The windows go with the loop: hide them at once, as the program is ending.
  for (Native& n : natives_) SDL_HideWindow(n.window.get());
}

}  // namespace plat
