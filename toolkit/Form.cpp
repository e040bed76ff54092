#include "toolkit/Form.h"

#include <algorithm>

#include "toolkit/Application.h"
#include "toolkit/EditField.h"
#include "toolkit/FocusRing.h"
#include "toolkit/Picture.h"

namespace tk {

Form::Form(Application& app, std::string name, std::string caption)
    : Control(std::move(name), Layer::Windowed), app_(app), caption_(std::move(caption)) {
  setVisible(false);
  attachTo(this);
}

Form::~Form() { app_.formDestroyed(*this); }

void Form::setColor(Color c) {
  if (c == color_) return;
  color_ = c;
  invalidateAll();
}

void Form::resize(int width, int height) {
  if (width == this->width() && height == this->height()) return;
  setBounds({0, 0, width, height});
  invalidateAll();
  if (onResize) app_.dispatch(onResize);
}

void Form::showWindow() {
  const Point screen = app_.screenSize;
  if (maximized_) {
    position_ = {0, 0};
    resize(screen.x, screen.y);
  } else if (centred_) {
    position_ = {(screen.x - width()) / 2, (screen.y - height()) / 2};
  }
  if (!visible()) {
    setVisible(true);
    invalidateAll();
  }
  app_.formShown(*this);
}

void Form::hideWindow() {
  if (!visible()) return;
  setVisible(false);
  app_.formHidden(*this);
}

void Form::close() {
  if (onClose) app_.dispatch(onClose);
  hideWindow();
  if (app_.primary() == this) app_.terminate();
}

Timer& Form::addTimer(std::string name, int intervalMs, bool enabled) {
  timers_.push_back(std::make_unique<Timer>(app_, std::move(name), intervalMs, enabled));
  return *timers_.back();
}

void Form::setFocus(EditField* field) {
  if (field == focus_) return;
  if (focus_) focus_->invalidate();
  focus_ = field;
  if (focus_) focus_->invalidate();
}

void Form::setFocusRing(const Control* c) {
  if (c == ring_) return;
  invalidateFocusRing();
  ring_ = c;
  invalidateFocusRing();
}

bool Form::focusRingWithin(const Control& c) const {
  for (const Control* r = ring_; r; r = r->parent())
    if (r == &c) return true;
  return false;
}

void Form::invalidateFocusRing() {
  if (ring_) invalidate(focusring::area(ring_->windowRect()));
}

void Form::controlHidden(Control& c) {
  for (Control* f = focus_; f; f = f->parent())
    if (f == &c) {
      focus_ = nullptr;
      break;
    }
}

Cursor Form::cursorAt(Point p) {
  if (windowCursor_ != Cursor::Default) return windowCursor_;
  for (Control* c = controlAt(p); c; c = c->parent())
    if (c->cursor() != Cursor::Default) return c->cursor();
  return Cursor::Default;
}

void Form::invalidate(const Rect& r) {
  Rect clipped = r.intersect({0, 0, width(), height()});
  if (clipped.empty()) return;
  for (Rect& d : dirty_) {
    // Overlapping areas merge, so a busy frame stays a handful of rectangles.
    if (!d.intersect(clipped).empty() || d.unite(clipped) == d) {
      d = d.unite(clipped);
      return;
    }
  }
  dirty_.push_back(clipped);
}

std::vector<Rect> Form::takeDirty() {
  std::vector<Rect> out;
  out.swap(dirty_);
  return out;
}

namespace {
void collectAnimated(Control& c, std::vector<Picture*>& out) {
  if (auto* pic = dynamic_cast<Picture*>(&c); pic && pic->image() && pic->image()->animated()) out.push_back(pic);
  for (auto& child : c.children()) collectAnimated(*child, out);
}
}  // namespace

std::int64_t Form::advanceAnimations(std::int64_t now) {
  std::int64_t next = -1;
  if (!visible()) return next;
  if (!animatedKnown_) {
    animated_.clear();
    collectAnimated(*this, animated_);
    animatedKnown_ = true;
  }
  for (Picture* pic : animated_) {
    if (!pic->isShown()) {
      pic->rest();
      continue;
    }
    const std::int64_t due = pic->advanceAnimation(now);
    if (due >= 0 && (next < 0 || due < next)) next = due;
  }
  return next;
}

const TextMetrics& Form::textMetrics() const { return app_.textMetrics(); }

}  // namespace tk
