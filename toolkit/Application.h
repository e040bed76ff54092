#pragma once
// The application: its windows, the active-window tracking, the timers and the event loop's
// rules. Every event handler runs through dispatch(), which shows an error that escapes it in
// the error box and goes on.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "toolkit/Clock.h"
#include "toolkit/ComingPictures.h"
#include "toolkit/ErrorBox.h"
#include "toolkit/Form.h"
#include "toolkit/Geometry.h"
#include "toolkit/ModalLoop.h"
#include "toolkit/TextMetrics.h"

namespace tk {

class Application {
 public:
  Application(Clock& clock, ErrorBox& errors);
  ~Application();

  std::string title;
  // The size of the screen the windows open on; maximised windows take it, centred ones sit in its middle.
  Point screenSize{1024, 768};
  // The screen the windows are shown on changed its size: shown maximised windows take the new size
  // at once (running their resize handlers), shown centred ones move to its middle.
  void setScreenSize(Point size);

  // Makes a window: builds it, then runs its create event. The first window made is the primary one.
  template <class T, class... Args>
  T& createForm(Args&&... args) {
    auto form = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *form;
    forms_.push_back(std::move(form));
    if (!primary_) primary_ = &ref;
    if (ref.onCreate) dispatch(ref.onCreate);
    return ref;
  }
  Form* primary() const { return primary_; }
  Form* active() const { return active_; }
  const std::vector<std::unique_ptr<Form>>& forms() const { return forms_; }
  // Shown windows, bottom to top.
  const std::vector<Form*>& windowStack() const { return stack_; }

  // Shows `box` above every window, centred over the active one (or the screen), puts the windows
  // shown so far on screen first, and runs `loop` until the box hides itself; then the box is
  // gone. While it is up the box alone takes input, no timer fires, and the active window stays
  // as it was, so closing the box runs no activate handler.
  void runModal(std::unique_ptr<Form> box, ModalLoop& loop);
  // The same for an event loop that cannot wait inside a handler (the browser's, which runs once
  // per frame): the box is up when this returns, and the handlers around go on at once. Input
  // and timers wait as for runModal until the box hides itself; removeHiddenModals then lets it go.
  Form& openModal(std::unique_ptr<Form> box);
  void removeHiddenModals();
  // The topmost modal window, or null.
  Form* modalForm() const { return modal_.empty() ? nullptr : modal_.back(); }
  // The window that keys and typed text go to: the modal one, else the active one.
  Form* inputForm() const { return modal_.empty() ? active_ : modal_.back(); }
  // Whether `form` takes clicks, keys and close requests now.
  bool takesInput(const Form& form) const { return modal_.empty() || modal_.back() == &form; }

  // Runs a handler at the exception boundary.
  void dispatch(const std::function<void()>& handler);

  // The event loop's parts: start shows the primary window; the back end then feeds input,
  // fires due timers and draws until terminated.
  void start();
  void terminate() { terminated_ = true; }
  bool terminated() const { return terminated_; }

  // Input, in window coordinates.
  void click(Form& form, Point p);
  // A key goes to the window's own key handler when it has one; else to the field with the
  // focus when the field takes it; else to the window's command keys.
  void keyDown(Form& form, int key, keys::Modifiers held = {});
  void typeText(Form& form, const std::string& chars);
  // The pointer moved over `form` (to another place) or pressed a button there.
  void pointerMoved(Form& form);
  // A close request from the desktop; refused while a modal window is up over `form`.
  void requestClose(Form& form);

  // The clock's time; while a wake-up is served, the moment it was due (see serveWakeUp).
  std::int64_t now() const { return servingAt_ >= 0 ? servingAt_ : clock_.nowMs(); }
  // Fires every timer due by now, each once, earliest first, ties in order of creation.
  void fireDueTimers();
  // The time the next enabled timer is due, or -1 when none is enabled.
  std::int64_t nextTimerDue() const;
  // One wake-up of the event loop: fires every timer due by now, moves the animations of every
  // window to this moment, and returns when the next timer tick or animation frame that changes
  // what can be seen is due (-1: nothing is). Whatever is due at one moment shares one wake-up.
  // `dueAt` is the moment the wake-up was asked for: one that comes a little after it, as a
  // system's wait does, is served as at that moment, so that what its handlers start keeps step
  // with what was started at that moment before instead of drifting a millisecond apart and
  // waking the loop again a millisecond later.
  std::int64_t serveWakeUp(std::int64_t dueAt = -1);
  // The same for a modal window's loop, which runs inside a handler: animations only, no timer.
  std::int64_t animateWindows();
  // With a virtual clock: moves time forward to `until`, firing each timer at the moment it is due.
  void advanceTo(VirtualClock& clock, std::int64_t until);

  void setTextMetrics(const TextMetrics& m) { metrics_ = &m; }
  const TextMetrics& textMetrics() const { return *metrics_; }
  // The metrics measure differently now (the screen's scale changed): every control sized by its
  // text in every window takes its size again.
  void textMetricsChanged();

  // Handlers name the pictures a window is about to show; a back end that gets pictures ready
  // for the screen beforehand takes them here. Each naming replaces the one before.
  std::function<void(const ComingPictures&)> onPicturesComing;
  void picturesComing(const ComingPictures& coming) const {
    if (onPicturesComing) onPicturesComing(coming);
  }

 private:
  friend class Form;
  friend class Timer;
  std::uint64_t registerTimer(Timer& t);
  void unregisterTimer(Timer& t);
  Form& putUpModal(std::unique_ptr<Form> box);
  void formShown(Form& f);
  void formHidden(Form& f);
  void formDestroyed(Form& f);
  void activate(Form* f);
  void raise(Form& f);
  Timer* earliestDue(std::int64_t limit) const;
  std::int64_t nextWakeUp(std::int64_t frame) const;
  void fire(Timer& t);

  Clock& clock_;
  ErrorBox& errors_;
  std::vector<std::unique_ptr<Form>> forms_;
  std::vector<Form*> stack_;
  std::vector<Form*> activations_;   // most recent last
  std::vector<Form*> modal_;         // open modal windows, topmost last
  std::vector<Form*> openedModals_;  // boxes openModal put up, until removeHiddenModals lets them go
  std::vector<Timer*> timers_;       // in order of creation
  std::uint64_t nextTimerOrder_ = 0;
  Form* primary_ = nullptr;
  Form* active_ = nullptr;
  bool terminated_ = false;
  std::int64_t servingAt_ = -1;  // the moment of the wake-up being served, or -1
  EstimatedTextMetrics estimated_;
  const TextMetrics* metrics_ = &estimated_;
};

}  // namespace tk
