#pragma once
// A window: the root of a control tree, with its timers, its events and the area to redraw.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "toolkit/Color.h"
#include "toolkit/Control.h"
#include "toolkit/Cursor.h"
#include "toolkit/Geometry.h"
#include "toolkit/Keys.h"
#include "toolkit/TextMetrics.h"
#include "toolkit/Timer.h"

namespace tk {

class Application;
class Picture;
class EditField;

class Form : public Control {
 public:
  Form(Application& app, std::string name, std::string caption);
  ~Form() override;

  Application& app() const { return app_; }
  const std::string& caption() const { return caption_; }
  Color color() const { return color_; }
  void setColor(Color c);

  // Window events and the names of their handlers.
  std::function<void()> onCreate, onActivate, onResize, onClose;
  std::string createHandler, activateHandler, resizeHandler, closeHandler;
  // Keys for the window itself; when set, they go here and not to the field with the focus.
  std::function<void(int key)> onKeyDown;
  // The keys that the field with the focus does not take, or all of them when no field has it.
  std::function<void(int key, keys::Modifiers held)> onCommandKey;
  // The pointer moved over the window or pressed a button there.
  std::function<void()> onPointerMoved;

  // The window's size is its client size: the windows have no border.
  void resize(int width, int height);
  // Where the window sits on the screen; the back end moves it there.
  Point position() const { return position_; }
  void setPosition(Point p) { position_ = p; }
  // The back end maximises a window that asks for it, and centres one that asks for that.
  bool maximized() const { return maximized_; }
  void setMaximized(bool m) { maximized_ = m; }
  bool centred() const { return centred_; }
  void setCentred(bool c) { centred_ = c; }

  // Shown windows become active; hiding the active one activates the one active before it.
  bool shown() const { return visible(); }
  void showWindow();
  void hideWindow();
  // Runs the close event, hides the window, and ends the program when this is the primary window.
  void close();

  Timer& addTimer(std::string name, int intervalMs, bool enabled);
  const std::vector<std::unique_ptr<Timer>>& timers() const { return timers_; }

  EditField* focus() const { return focus_; }
  void setFocus(EditField* field);

  // The control the keyboard focus ring is drawn around, or null while no ring shows.
  const Control* focusRing() const { return ring_; }
  void setFocusRing(const Control* c);
  // Whether the ring's control is `c` or lies inside it.
  bool focusRingWithin(const Control& c) const;
  // Marks the ring's area for redrawing.
  void invalidateFocusRing();

  // The window's cursor; when it is not the default it shows over the whole window.
  Cursor windowCursor() const { return windowCursor_; }
  void setWindowCursor(Cursor c) { windowCursor_ = c; }
  // The cursor to show at p: the window's, or that of the topmost control there or its ancestors.
  Cursor cursorAt(Point p);

  // Areas that changed since the back end last took them, in window coordinates.
  using Control::invalidate;
  void invalidate(const Rect& r);
  void invalidateAll() { invalidate({0, 0, width(), height()}); }
  // An animated picture that moved on from frame `from` to `to`, and the areas that changed with
  // it and nothing else: a back end may put the frames up as they are, where nothing else changed.
  struct FrameChange {
    const Picture* picture;
    std::size_t from, to;
    std::vector<Rect> areas;
  };
  struct Changes {
    std::vector<Rect> areas;  // what changed otherwise
    std::vector<FrameChange> frames;
  };
  Changes takeChanges();
  // Every changed area, the frames' included.
  std::vector<Rect> takeDirty();
  bool dirty() const { return !dirty_.empty() || !frames_.empty(); }

  // Advances every shown animated picture; returns when the next frame is due, or -1.
  std::int64_t advanceAnimations(std::int64_t now);
  // A control was added or a picture given an image: the list of animated pictures is made anew.
  void animationsChanged() { animatedKnown_ = false; }

  const TextMetrics& textMetrics() const;

 private:
  friend class Control;
  void controlHidden(Control& c);
  std::int64_t advanceFrames(Picture& pic, std::int64_t now);

  Application& app_;
  std::string caption_;
  Color color_ = colors::black;
  Point position_;
  bool maximized_ = false;
  bool centred_ = false;
  Cursor windowCursor_ = Cursor::Default;
  std::vector<std::unique_ptr<Timer>> timers_;
  EditField* focus_ = nullptr;
  const Control* ring_ = nullptr;
  std::vector<Rect> dirty_;
  std::vector<FrameChange> frames_;
  FrameChange* advancing_ = nullptr;  // the frame change of the picture being advanced, while it is
  std::vector<Picture*> animated_;    // in painting order
  bool animatedKnown_ = false;
};

}  // namespace tk
