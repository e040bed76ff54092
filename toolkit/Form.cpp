/*
 * Keeps a window's visibility, focus and redraw state, and tells the application when it is shown,
 * hidden or destroyed. Changed areas go through invalidate, which clips them to the window and
 * files them in the general dirty list or, while a picture is being advanced, in that picture's
 * frame change. takeChanges empties both lists, and takeDirty merges them into one.
 * advanceAnimations steps the pictures and reports when it is next needed.
 */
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

// The bounds start at 0, 0 as window coordinates; the place on the screen is position_. An
// unchanged size does not run onResize.
void Form::resize(int width, int height) {
  if (width == this->width() && height == this->height()) return;
  setBounds({0, 0, width, height});
  invalidateAll();
  if (onResize) app_.dispatch(onResize);
}

// Maximized wins over centred. Centring uses the current size: a window 800 wide on a screen of
// 1024 gets x = 112. A window already visible is still reported to the application.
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
  // The close event runs before the window is hidden. A primary window that is already hidden
  // still ends the program.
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
  // Marks the old ring's area while ring_ still points to it; the second call marks the new one.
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
  // Hiding an ancestor of the focused field must drop the focus too, so the walk goes up from the
  // field.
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

namespace {

// Overlapping areas merge, so a busy frame stays a handful of rectangles.
void addArea(std::vector<Rect>& areas, const Rect& r) {
  for (Rect& d : areas) {
    // Merging stops at the first match, so a grown area may overlap a later one. 10 x 10 at (0, 0)
    // and 10 x 10 at (5, 5) become 15 x 15 at (0, 0).
    if (!d.intersect(r).empty() || d.unite(r) == d) {
      d = d.unite(r);
      return;
    }
  }
  areas.push_back(r);
}

}  // namespace

void Form::invalidate(const Rect& r) {
  Rect clipped = r.intersect({0, 0, width(), height()});
  if (clipped.empty()) return;
  addArea(advancing_ ? advancing_->areas : dirty_, clipped);
}

Form::Changes Form::takeChanges() {
  Changes out;
  out.areas.swap(dirty_);
  out.frames.swap(frames_);
  return out;
}

std::vector<Rect> Form::takeDirty() {
  Changes changes = takeChanges();
  for (const FrameChange& f : changes.frames)
    for (const Rect& r : f.areas) addArea(changes.areas, r);
  return changes.areas;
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
    const std::int64_t due = advanceFrames(*pic, now);
    if (due >= 0 && (next < 0 || due < next)) next = due;
  }
  return next;
}

// What the picture's frames change is kept with them, apart from the other changes.
std::int64_t Form::advanceFrames(Picture& pic, std::int64_t now) {
  auto it = std::find_if(frames_.begin(), frames_.end(), [&](const FrameChange& f) { return f.picture == &pic; });
  // A change not yet taken is continued with its areas and its first frame: steps from 3 to 4 and
  // from 4 to 5 become one from 3 to 5.
  FrameChange change = it != frames_.end() ? std::move(*it) : FrameChange{&pic, pic.frame(), pic.frame(), {}};
  if (it != frames_.end()) frames_.erase(it);
  // Until this is reset, invalidate collects into change. It points to a local, so it must be null
  // again before the function returns.
  advancing_ = &change;
  const std::int64_t due = pic.advanceAnimation(now);
  advancing_ = nullptr;
  change.to = pic.frame();
  if (!change.areas.empty()) frames_.push_back(std::move(change));
  return due;
}

const TextMetrics& Form::textMetrics() const { return app_.textMetrics(); }

}  // namespace tk
