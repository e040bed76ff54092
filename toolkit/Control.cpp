/*
 * Keeps a tree of controls in which a parent owns its children and the nodes point to the window
 * they hang in. A change of place or visibility ends in invalidate(), which turns the bounds into
 * window coordinates, keeps the uncovered parts and hands those to the form. A new size also runs
 * down the tree, through the children that fill their parent. Without a window, marking does
 * nothing.
 */
#include "toolkit/Control.h"

#include <algorithm>

#include "toolkit/Form.h"
#include "toolkit/Occlusion.h"

namespace tk {

Control::Control(std::string name, Layer layer) : name_(std::move(name)), layer_(layer) {}
Control::~Control() = default;

// Parent and window are set first, since the final invalidate() needs both. A child told to fill
// its parent before it had one gets its size here.
void Control::adopt(std::unique_ptr<Control> child) {
  child->parent_ = this;
  child->attachTo(form_);
  if (form_) form_->animationsChanged();
  Control& ref = *child;
  children_.push_back(std::move(child));
  if (ref.fillsParent_) ref.setBounds(clientArea());
  ref.invalidate();
}

void Control::attachTo(Form* form) {
  form_ = form;
  for (auto& c : children_) c->attachTo(form);
}

std::vector<Control*> Control::paintOrder() const {
  std::vector<Control*> order;
  order.reserve(children_.size());
  forEachInPaintOrder([&order](Control& c) { order.push_back(&c); });
  return order;
}

Control* Control::find(const std::string& name) {
  if (name_ == name) return this;
  for (auto& c : children_)
    if (Control* hit = c->find(name)) return hit;
  return nullptr;
}

void Control::bringToFront() {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& c) { return c.get() == this; });
  if (it == siblings.end() || it + 1 == siblings.end()) return;
  // Moves this control to the end and keeps the order of the rest: bringing A forward turns A, B,
  // C into B, C, A.
  std::rotate(it, it + 1, siblings.end());
  invalidate();
}

void Control::setBounds(const Rect& r) {
  if (r == bounds_) return;
  // Marks the old place while bounds_ still holds it; the second call marks the new one.
  // Children's bounds are relative to this control, so a mere move needs no layout.
  invalidate();
  bool resized = r.w != bounds_.w || r.h != bounds_.h;
  bounds_ = r;
  invalidate();
  if (resized) {
    layoutChildren();
    onResized();
  }
}

void Control::layoutChildren() {
  Rect area = clientArea();
  for (auto& c : children_)
    if (c->fillsParent_) c->setBounds(area);
}

void Control::setFillsParent(bool fill) {
  if (fill == fillsParent_) return;
  fillsParent_ = fill;
  if (fill && parent_) setBounds(parent_->clientArea());
}

Rect Control::windowRect() const {
  Rect r = bounds_;
  // Stops before the root, whose own position is not part of client coordinates: (5, 5) in a panel
  // at (10, 20) on the form gives (15, 25).
  for (const Control* p = parent_; p && p->parent_; p = p->parent_) r = r.translated(p->bounds_.x, p->bounds_.y);
  return r;
}

void Control::setVisible(bool v) {
  if (v == visible_) return;
  if (v) {
    visible_ = true;
    invalidate();
  } else {
    // Marked before the flag changes, because only what can be seen gets marked.
    invalidate();
    visible_ = false;
    if (form_) form_->controlHidden(*this);
  }
}

bool Control::isShown() const {
  for (const Control* c = this; c; c = c->parent_)
    if (!c->visible_) return false;
  return true;
}

// Only a control that looks different when disabled redraws; a click on it is refused either way.
void Control::setEnabled(bool e) {
  if (e == enabled_) return;
  enabled_ = e;
  if (showsEnabledState()) invalidate();
}

bool Control::isEnabledInTree() const {
  for (const Control* c = this; c; c = c->parent_)
    if (!c->enabled_) return false;
  return true;
}

// Disabled controls are still found, so they hide what lies beneath them from the pointer. A
// child's part outside its parent is not.
Control* Control::controlAt(Point p) {
  if (!visible_ || !Rect{0, 0, bounds_.w, bounds_.h}.contains(p)) return nullptr;
  // Topmost first: windowed children above graphic ones, later ones above earlier ones.
  for (Layer layer : {Layer::Windowed, Layer::Graphic})
    for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
      Control* c = it->get();
      if (c->layer_ != layer) continue;
      if (Control* hit = c->controlAt({p.x - c->bounds_.x, p.y - c->bounds_.y})) return hit;
    }
  return this;
}

void Control::invalidate() {
  invalidateArea(windowRect());
  // The ring lies partly outside its control, so what moves, shows or hides it marks all of it.
  if (form_ && form_->focusRingWithin(*this)) form_->invalidateFocusRing();
}

void Control::invalidateArea(const Rect& windowArea) {
  if (!form_) return;
  for (const Rect& part : uncoveredParts(*this, windowArea)) form_->invalidate(part);
}

}  // namespace tk
