#include "platform/web/CanvasFrontEnd.h"

#include <emscripten/html5.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "media/TextEncoding.h"
#include "platform/KeyCodes.h"
#include "render/DeviceRects.h"
#include "render/MergedRects.h"
#include "toolkit/EditField.h"

namespace plat {
namespace {

// The canvas's size in device pixels, as the page set it: the window's size times its pixel ratio.
tk::Point canvasPixels() {
  int w = 0, h = 0;
  if (emscripten_get_canvas_element_size("#canvas", &w, &h) != EMSCRIPTEN_RESULT_SUCCESS || w <= 0 || h <= 0)
    throw std::runtime_error("cannot find the page's canvas");
  return {w, h};
}

constexpr std::uint32_t kBlack = 0xff000000u;

render::Bitmap blackBitmap(tk::Point size) { return render::Bitmap(std::max(size.x, 1), std::max(size.y, 1), kBlack); }

// Copies `part` (canvas pixels) of a layer at `place` onto the screen.
void copyPart(const render::Bitmap& layer, const tk::Rect& place, const tk::Rect& part, const render::BitmapView& to) {
  const render::BitmapView from = layer.view();
  for (int y = part.y; y < part.bottom(); ++y)
    std::copy_n(from.row(y - place.y) + (part.x - place.x), part.w, to.row(y) + part.x);
}

}  // namespace

CanvasFrontEnd::CanvasFrontEnd(tk::Application& app, render::ScaledText& text, SDL_Window* canvas, tk::Point device)
    : app_(app), text_(text), canvas_(canvas), device_(device) {
  useScale(render::ScreenScale::forScreen(device.x, device.y));
  screen_ = blackBitmap(device_);
  SDL_StartTextInput();
}

void CanvasFrontEnd::useScale(const render::ScreenScale& scale) {
  scale_ = scale;
  text_.setScale(scale);
  app_.textMetricsChanged();
  painter_.reset();
  pictures_ = std::make_unique<render::ScaledPictures>(scale);
  painter_ = std::make_unique<render::Painter>(text_, *pictures_);
  app_.screenSize = scale.logicalSize(device_);
}

tk::Rect CanvasFrontEnd::deviceGeometry(const tk::Form& form) const {
  // A maximised window covers the whole canvas, also the pixels its design size leaves over.
  if (form.maximized()) return {0, 0, device_.x, device_.y};
  const tk::Point size{scale_.deviceLength(form.width()), scale_.deviceLength(form.height())};
  if (form.centred()) return {(device_.x - size.x) / 2, (device_.y - size.y) / 2, size.x, size.y};
  return {scale_.toDevice(form.position().x), scale_.toDevice(form.position().y), size.x, size.y};
}

// A new size of the browser's window: the scale rule again on the canvas's device pixels, the
// maximised windows take the new design size (their resize handlers place the panels), and
// everything is drawn anew, since a canvas that changes size forgets its pixels.
void CanvasFrontEnd::followCanvasSize() {
  const tk::Point device = canvasPixels();
  if (device == device_) return;
  device_ = device;
  const render::ScreenScale scale = render::ScreenScale::forScreen(device.x, device.y);
  const bool newScale = scale.numerator() != scale_.numerator() || scale.denominator() != scale_.denominator();
  if (newScale) {
    layers_.clear();
    useScale(scale);
    if (scaleChanged_) scaleChanged_(*pictures_);
  }
  app_.screenSize = scale_.logicalSize(device_);
  screen_ = blackBitmap(device_);
  for (const auto& f : app_.forms())
    if (f->maximized()) f->resize(app_.screenSize.x, app_.screenSize.y);
  for (Layer& l : layers_) l.drawn = false;
  damage({0, 0, device_.x, device_.y});
}

bool CanvasFrontEnd::wantsText() const {
  const tk::Form* f = app_.inputForm();
  const tk::EditField* field = f ? f->focus() : nullptr;
  return field && f->shown() && field->isShown() && field->isEnabledInTree();
}

tk::Point CanvasFrontEnd::toDevice(int x, int y) const {
  // SDL gives the pointer in the page's pixels; the canvas has the device's.
  int w = 0, h = 0;
  SDL_GetWindowSize(canvas_, &w, &h);
  if (w <= 0 || h <= 0) return {x, y};
  return {static_cast<int>(static_cast<std::int64_t>(x) * device_.x / w),
          static_cast<int>(static_cast<std::int64_t>(y) * device_.y / h)};
}

tk::Form* CanvasFrontEnd::formAt(tk::Point device, tk::Point& logical) const {
  for (auto it = layers_.rbegin(); it != layers_.rend(); ++it) {
    if (!it->form->shown() || !it->place.contains(device)) continue;
    logical = render::toLogical(scale_, {device.x - it->place.x, device.y - it->place.y});
    return it->form;
  }
  return nullptr;
}

void CanvasFrontEnd::handle(const SDL_Event& e) {
  const bool earlier = input_;
  input_ = true;
  tk::Point at;
  switch (e.type) {
    case SDL_QUIT:
      if (app_.primary()) app_.primary()->close();
      app_.terminate();
      break;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_RESIZED)
        followCanvasSize();
      if (e.window.event == SDL_WINDOWEVENT_EXPOSED) damage({0, 0, device_.x, device_.y});
      break;
    case SDL_MOUSEMOTION:
      // A window that appears under a resting pointer hears of it, but the pointer has not moved.
      if (tk::Form* f = formAt(toDevice(e.motion.x, e.motion.y), at); f && (f != mouseForm_ || at != mouse_)) {
        mouseForm_ = f;
        mouse_ = at;
        app_.pointerMoved(*f);
      }
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.button != SDL_BUTTON_LEFT) break;
      pressed_ = nullptr;
      if (tk::Form* f = formAt(toDevice(e.button.x, e.button.y), at)) {
        pressed_ = f->controlAt(at);
        app_.pointerMoved(*f);
      }
      break;
    case SDL_MOUSEBUTTONUP:
      // A click is a press and a release on the same control; a tap arrives as one too.
      if (e.button.button != SDL_BUTTON_LEFT) break;
      if (tk::Form* f = formAt(toDevice(e.button.x, e.button.y), at); f && pressed_ && f->controlAt(at) == pressed_)
        app_.click(*f, at);
      pressed_ = nullptr;
      break;
    case SDL_KEYDOWN:
      if (tk::Form* f = app_.inputForm())
        if (int key = virtualKey(e.key.keysym.sym)) app_.keyDown(*f, key, heldModifiers(e.key.keysym.mod));
      break;
    case SDL_TEXTINPUT:
      if (tk::Form* f = app_.inputForm()) app_.typeText(*f, media::windows1252FromUtf8(e.text.text));
      break;
    default:
      input_ = earlier;
      break;
  }
}

void CanvasFrontEnd::damage(const tk::Rect& r) {
  const tk::Rect clipped = r.intersect({0, 0, device_.x, device_.y});
  if (!clipped.empty()) damage_.push_back(clipped);
}

// Each shown window has a layer at its place; a window that moves, shows or hides changes the
// canvas where it was and where it is.
void CanvasFrontEnd::syncLayers() {
  std::vector<Layer> layers;
  for (tk::Form* form : app_.windowStack()) {
    const tk::Rect place = deviceGeometry(*form);
    auto old = std::find_if(layers_.begin(), layers_.end(), [form](const Layer& l) { return l.form == form; });
    if (old != layers_.end()) {
      Layer kept = std::move(*old);
      layers_.erase(old);
      if (kept.place.w != place.w || kept.place.h != place.h) {
        kept.pixels = blackBitmap({place.w, place.h});
        kept.drawn = false;
      }
      if (kept.place.x != place.x || kept.place.y != place.y || !kept.drawn) {
        damage(kept.place);
        damage(place);
      }
      kept.place = place;
      layers.push_back(std::move(kept));
    } else {
      layers.push_back({form, blackBitmap({place.w, place.h}), place, false});
      damage(place);
    }
  }
  // What is left had its window hidden or gone.
  for (const Layer& l : layers_) damage(l.place);
  // A window raised above another: the canvas is put together again where each lies.
  std::vector<tk::Form*> order;
  for (const Layer& l : layers) order.push_back(l.form);
  if (order != order_)
    for (const Layer& l : layers) damage(l.place);
  order_ = std::move(order);
  layers_ = std::move(layers);
}

void CanvasFrontEnd::drawLayers() {
  for (Layer& l : layers_) {
    if (!l.drawn) l.form->invalidateAll();
    if (!l.form->dirty()) continue;
    const std::vector<tk::Rect> rects = changes_.redraw(*painter_, *l.form, l.pixels.view(), !l.drawn);
    l.drawn = true;
    for (const tk::Rect& r : rects) damage({l.place.x + r.x, l.place.y + r.y, r.w, r.h});
  }
}

// The changed parts of the canvas: black, then every layer that covers them, bottom to top.
void CanvasFrontEnd::compose() {
  damage_ = render::mergedRects(std::move(damage_));
  if (damage_.empty()) return;
  const render::BitmapView screen = screen_.view();
  for (const tk::Rect& r : damage_) {
    for (int y = r.y; y < r.bottom(); ++y) std::fill_n(screen.row(y) + r.x, r.w, kBlack);
    for (const Layer& l : layers_) {
      const tk::Rect part = r.intersect(l.place);
      if (!part.empty()) copyPart(l.pixels, l.place, part, screen);
    }
  }
  presenter_.put(screen, damage_);
  damage_.clear();
}

void CanvasFrontEnd::start() {
  app_.start();
  nextWakeUp_ = 0;
  frame();
}

void CanvasFrontEnd::frame() {
  input_ = false;
  for (SDL_Event e; !app_.terminated() && SDL_PollEvent(&e);) handle(e);
  if (app_.terminated()) return;
  // A modal window that opened or closed stops the timers or lets them go on: they are looked at again.
  const bool modal = app_.modalForm() != nullptr;
  const bool due = input_ || woken_ || modal != wasModal_ || (nextWakeUp_ >= 0 && app_.now() >= nextWakeUp_);
  wasModal_ = modal;
  woken_ = false;
  // Windows change only in handlers: a frame in which none ran has nothing to draw or deliver.
  if (!due) return;
  nextWakeUp_ = modal ? app_.animateWindows() : app_.serveWakeUp(nextWakeUp_);
  if (afterHandlers_) afterHandlers_();
  syncLayers();
  drawLayers();
  compose();
}

std::int64_t CanvasFrontEnd::msUntilDue() const {
  if (woken_ || (app_.modalForm() != nullptr) != wasModal_) return 0;
  if (nextWakeUp_ < 0) return -1;
  return std::max<std::int64_t>(0, nextWakeUp_ - app_.now());
}

}  // namespace plat
