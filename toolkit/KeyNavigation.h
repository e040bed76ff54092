#pragma once
// Playing with the keys as with the mouse: a focus that the arrow keys and Tab move over the
// places a player can click, shown as a ring (an arrow goes to the nearest place whose centre
// lies within 45 degrees of its direction, the centre being that of the part a click reaches), and Enter or Space that
// click the focused place where the hit-testing gives it, through the window's own click. Nothing here decides what a
// click does.
//
// A stop is one place on the screen: the controls that may take a click there (a blank click
// target and the mark shown over it instead, say), and optionally the control the ring goes
// around. The window names its stops in Tab order; which of them can take the focus now is the
// hit-testing's answer: a stop counts while one of its controls has a pixel a click reaches and
// that control is enabled. A disabled parent does not keep the focus from moving (a blocked
// board), but a press there is ignored, as a click there is. An edit field as a stop gets the
// window's text focus while the ring is on it.
#include <functional>
#include <optional>
#include <vector>

#include "toolkit/Keys.h"
#include "toolkit/ReachableParts.h"

namespace tk {

class Control;
class Form;

struct FocusStop {
  std::vector<Control*> targets;
  Control* frame = nullptr;  // what the ring goes around; the target that is reached when null
};

enum class Direction { Left, Up, Right, Down };

class KeyNavigation {
 public:
  using Stops = std::function<std::vector<FocusStop>()>;
  KeyNavigation(Form& form, Stops stops) : form_(form), stops_(std::move(stops)) {}

  // Arrows, Tab and Shift+Tab, Enter and Space; returns whether the key is one of them. While
  // no ring shows, any of them first brings it up, on the focused stop or on the one nearest
  // to where the focus was, and does nothing more.
  bool key(int key, keys::Modifiers held);
  void move(Direction d);
  void tab(bool backwards);
  void press();
  // The pointer moved: the ring goes until the next key.
  void hideRing();
  // Clicks `c` at the pixel of it a click reaches nearest its centre, through the window's click;
  // false, doing nothing, when no click there would be taken.
  bool clickOn(Control& c);
  // Puts the focus on the stop that holds `target` and shows the ring there.
  void focusOn(const Control& target);

  bool ringShown() const { return ringOn_; }
  // The first target of the focused stop, or null.
  const Control* focused() const { return focus_; }

 private:
  struct Seen {
    Control* reached = nullptr;  // the target a click reaches, or null
    std::vector<Rect> parts;
    bool takesFocus = false;
    const Control* ring = nullptr;
  };
  struct Screen {
    std::vector<FocusStop> stops;
    std::vector<Seen> seen;
    int focused = -1;  // index in stops, -1 when the focus is on none of them
  };
  Screen look() const;
  // Brings the ring up unless it shows; returns whether it did.
  bool bringUpRing(const Screen& s);
  std::optional<Centre> centreOfFocus(const Screen& s) const;
  void focusStop(const Screen& s, int index);
  void showRing(const Screen& s);

  Form& form_;
  Stops stops_;
  const Control* focus_ = nullptr;
  std::optional<Centre> lastCentre_;
  bool ringOn_ = false;
};

}  // namespace tk
