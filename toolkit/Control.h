#pragma once
// A control of a window: a node of the control tree with a name, a place in its parent,
// visibility, enabled state, a cursor and a click event.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "toolkit/ControlVisitor.h"
#include "toolkit/Cursor.h"
#include "toolkit/Geometry.h"

namespace tk {

class Form;

class Control {
 public:
  // Windowed controls (panels, lists, edit fields, buttons, radio groups) lie above the graphic
  // ones (pictures, labels) of the same parent.
  enum class Layer { Graphic, Windowed };

  Control(std::string name, Layer layer);
  virtual ~Control();
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  const std::string& name() const { return name_; }
  Layer layer() const { return layer_; }
  Control* parent() const { return parent_; }
  Form* form() const { return form_; }

  template <class T>
  T& add(std::unique_ptr<T> child) {
    T& ref = *child;
    adopt(std::move(child));
    return ref;
  }
  // Children in painting order: graphic controls first, then windowed ones, each group in stacking order.
  std::vector<Control*> paintOrder() const;
  // Calls f(child) for each child in painting order, without making a list.
  template <class F>
  void forEachInPaintOrder(F&& f) const {
    for (Layer layer : {Layer::Graphic, Layer::Windowed})
      for (const auto& c : children_)
        if (c->layer_ == layer) f(*c);
  }
  const std::vector<std::unique_ptr<Control>>& children() const { return children_; }
  Control* find(const std::string& name);
  // Moves this control above its siblings of the same layer.
  void bringToFront();

  int left() const { return bounds_.x; }
  int top() const { return bounds_.y; }
  int width() const { return bounds_.w; }
  int height() const { return bounds_.h; }
  const Rect& bounds() const { return bounds_; }
  void setLeft(int v) { setBounds({v, bounds_.y, bounds_.w, bounds_.h}); }
  void setTop(int v) { setBounds({bounds_.x, v, bounds_.w, bounds_.h}); }
  void setWidth(int v) { setBounds({bounds_.x, bounds_.y, v, bounds_.h}); }
  void setHeight(int v) { setBounds({bounds_.x, bounds_.y, bounds_.w, v}); }
  void setBounds(const Rect& r);
  // The place of this control in its window's client coordinates.
  Rect windowRect() const;
  // The area inside this control that children filling it take, in its own coordinates.
  virtual Rect clientArea() const { return {0, 0, bounds_.w, bounds_.h}; }
  // A control that fills its parent's client area follows every change of it.
  bool fillsParent() const { return fillsParent_; }
  void setFillsParent(bool fill);

  bool visible() const { return visible_; }
  void setVisible(bool v);
  void show() { setVisible(true); }
  void hide() { setVisible(false); }
  // Seen only while it and every ancestor are visible (and the window is shown).
  bool isShown() const;
  bool enabled() const { return enabled_; }
  void setEnabled(bool e);
  // Whether the control is drawn differently while disabled (its own state, not its parents').
  virtual bool showsEnabledState() const { return false; }
  // A click is taken only when this control and every ancestor are enabled.
  bool isEnabledInTree() const;

  Cursor cursor() const { return cursor_; }
  // The cursor is not drawn into the window: a new one needs no redraw.
  void setCursor(Cursor c) { cursor_ = c; }

  // The click event, and the name of the handler the window definition binds to it.
  std::function<void()> onClick;
  std::string clickHandler;
  // Runs the click handler from code, as a click would.
  void click() {
    if (onClick) onClick();
  }

  // The topmost shown control at p (in this control's coordinates), this one if no child is there.
  Control* controlAt(Point p);

  // Marks this control's place as needing a redraw, where it can be seen.
  void invalidate();
  // Marks the part of `windowArea` (window coordinates) where this control can be seen.
  void invalidateArea(const Rect& windowArea);
  // Whether drawing this control paints every pixel of its place, hiding what lies beneath.
  virtual bool opaque() const { return false; }
  // Calls the visit of `v` for this control's kind.
  virtual void accept(ControlVisitor&) const {}
  // The text's measures changed (another scale): a control sized by its text takes its size again.
  virtual void textMeasuresChanged() {}

 protected:
  // What every setter of a control's look does: nothing when the value is the one it has, else
  // it takes the value and marks the control for redrawing. Returns whether it changed.
  template <class T, class V>
  bool changeLook(T& field, V&& value) {
    if (field == value) return false;
    field = std::forward<V>(value);
    invalidate();
    return true;
  }
  virtual void onResized() {}
  void layoutChildren();

 private:
  friend class Form;
  void adopt(std::unique_ptr<Control> child);
  void attachTo(Form* form);

  std::string name_;
  Layer layer_;
  Control* parent_ = nullptr;
  Form* form_ = nullptr;
  std::vector<std::unique_ptr<Control>> children_;
  Rect bounds_;
  bool visible_ = true;
  bool enabled_ = true;
  bool fillsParent_ = false;
  Cursor cursor_ = Cursor::Default;
};

}  // namespace tk
