/*
 * Owns the program's windows, passes input to them and runs their timers and animations. Clicks,
 * keys and typed text must first pass `takesInput`; handlers then run through `dispatch`, which
 * turns an exception into an error box. Time comes either from `serveWakeUp`, which returns when
 * it next needs calling, or from `advanceTo`, which steps a virtual clock. `forms_` owns the
 * windows, while the stacking, activation and modal lists hold plain pointers that must be dropped
 * when a window goes. Timers stand still as long as `modal_` is not empty.
 */
#include "toolkit/Application.h"

#include <algorithm>
#include <exception>

#include "toolkit/EditField.h"

namespace tk {

Application::Application(Clock& clock, ErrorBox& errors) : clock_(clock), errors_(errors) {}

// Emptied in the body, while the timer and window lists the windows sign off from still exist; the
// newest window goes first.
Application::~Application() {
  // Windows go first; their timers unregister as they go.
  while (!forms_.empty()) forms_.pop_back();
}

// No exception from a handler gets past this point, so the calling loop goes on; whatever the
// handler had left to do after the throw is skipped.
void Application::dispatch(const std::function<void()>& handler) {
  try {
    handler();
  } catch (const std::exception& e) {
    errors_.show(title, errorBoxText(e.what()));
  } catch (...) {
    errors_.show(title, "Unknown error.");
  }
}

void Application::start() {
  if (primary_) primary_->showWindow();
}

namespace {

// A control is told before its children, down the whole tree.
void textMeasuresChangedUnder(Control& c) {
  c.textMeasuresChanged();
  for (const auto& child : c.children()) textMeasuresChangedUnder(*child);
}

}  // namespace

void Application::textMetricsChanged() {
  for (const auto& f : forms_) textMeasuresChangedUnder(*f);
}

// Hidden windows keep their old size and place. Resizing comes before centring, which needs the
// new size: a 400 by 300 window on a 1024 by 768 screen goes to 312, 234.
void Application::setScreenSize(Point size) {
  screenSize = size;
  for (const auto& f : forms_) {
    if (!f->shown()) continue;
    if (f->maximized()) f->resize(size.x, size.y);
    if (f->centred()) f->setPosition({(size.x - f->width()) / 2, (size.y - f->height()) / 2});
  }
}

// Centres the box over the active window, or over the screen if none is active. A 200 by 100 box
// over a 600 by 400 window at 100, 50 lands at 300, 200. From its entry in `modal_` on, the timers
// rest.
Form& Application::putUpModal(std::unique_ptr<Form> box) {
  Form& ref = *box;
  forms_.push_back(std::move(box));
  const Rect over = active_ ? Rect{active_->position().x, active_->position().y, active_->width(), active_->height()}
                            : Rect{0, 0, screenSize.x, screenSize.y};
  ref.setPosition({over.x + (over.w - ref.width()) / 2, over.y + (over.h - ref.height()) / 2});
  modal_.push_back(&ref);
  ref.setVisible(true);
  ref.invalidateAll();
  raise(ref);
  return ref;
}

// Returns at once, unlike `runModal`; the box lives on in `forms_` until `removeHiddenModals`
// finds it hidden.
Form& Application::openModal(std::unique_ptr<Form> box) {
  Form& ref = putUpModal(std::move(box));
  openedModals_.push_back(&ref);
  return ref;
}

// Hiding such a box does not destroy it; this does. `formDestroyed` leaves `openedModals_` alone,
// so the list does not change under the outer `erase_if`.
void Application::removeHiddenModals() {
  std::erase_if(openedModals_, [this](Form* box) {
    if (box->shown()) return false;
    std::erase_if(forms_, [box](const auto& f) { return f.get() == box; });
    return true;
  });
}

// Returns only when the loop has ended, which hiding the box brings about; the reference must not
// outlive this call.
void Application::runModal(std::unique_ptr<Form> box, ModalLoop& loop) {
  // The box's loop, and what the handler that opened it does after it, run on the clock's time,
  // not at the moment of the wake-up being served.
  servingAt_ = -1;
  loop.showWindows();
  Form& ref = putUpModal(std::move(box));
  // However the loop ends, the box goes with it.
  struct Dismiss {
    Application& app;
    Form& box;
    ~Dismiss() {
      box.hideWindow();
      std::erase_if(app.forms_, [this](const auto& f) { return f.get() == &box; });
    }
  } dismiss{*this, ref};
  loop.runWhile([&ref] { return ref.shown(); });
}

void Application::click(Form& form, Point p) {
  if (!form.shown() || terminated_ || !takesInput(form)) return;
  Control* target = form.controlAt(p);
  if (!target || !target->isEnabledInTree() || !target->onClick) return;
  // The focus moves before the handler runs, so the handler finds the field focused and may move
  // the focus on.
  if (auto* field = dynamic_cast<EditField*>(target)) form.setFocus(field);
  dispatch(target->onClick);
}

// At most one receiver gets the key: the form's `onKeyDown` if set, else the focused field if it
// takes the key, else `onCommandKey`.
void Application::keyDown(Form& form, int key, keys::Modifiers held) {
  if (!form.shown() || !takesInput(form)) return;
  if (form.onKeyDown) return dispatch([&form, key] { form.onKeyDown(key); });
  EditField* field = form.focus();
  if (field && field->isShown() && field->isEnabledInTree() && EditField::takes(key, held))
    return dispatch([field, key] { field->keyDown(key); });
  if (form.onCommandKey) dispatch([&form, key, held] { form.onCommandKey(key, held); });
}

void Application::pointerMoved(Form& form) {
  if (form.onPointerMoved) dispatch(form.onPointerMoved);
}

void Application::typeText(Form& form, const std::string& chars) {
  if (!takesInput(form)) return;
  EditField* field = form.focus();
  if (!field || !field->isShown() || !field->isEnabledInTree()) return;
  field->typeText(chars);
}

void Application::requestClose(Form& form) {
  if (takesInput(form)) form.close();
}

// Appending keeps `timers_` in creation order, on which `earliestDue` relies for ties.
std::uint64_t Application::registerTimer(Timer& t) {
  timers_.push_back(&t);
  return nextTimerOrder_++;
}

void Application::unregisterTimer(Timer& t) { std::erase(timers_, &t); }

Timer* Application::earliestDue(std::int64_t limit) const {
  Timer* best = nullptr;
  for (Timer* t : timers_)
    if (t->enabled_ && t->dueAt_ <= limit && (!best || t->dueAt_ < best->dueAt_)) best = t;
  return best;  // timers_ is in creation order, so the first of equal times wins
}

void Application::fire(Timer& t) {
  // Kept from before the handler, because a changed due time is how a restart shows.
  std::int64_t due = t.dueAt_;
  if (t.onTimer) dispatch(t.onTimer);
  // Unless the handler restarted it, the next tick is one interval on; a late timer does not burst.
  if (t.enabled_ && t.dueAt_ == due) {
    // With a tick due at 100 and an interval of 50, the next is 150 if it is now 120, but 225 if
    // it is now 175: missed ticks are dropped.
    const std::int64_t next = due + t.interval_;
    t.dueAt_ = next > now() ? next : now() + t.interval_;
  }
}

void Application::fireDueTimers() {
  if (!modal_.empty()) return;
  // Fixed before any handler runs, so ticks that fall due during slow handlers wait for the next
  // call. Each timer fires at most once per call, even if its handler makes it due again at once.
  std::int64_t limit = now();
  std::vector<Timer*> fired;
  while (!terminated_) {
    Timer* t = earliestDue(limit);
    if (!t || std::find(fired.begin(), fired.end(), t) != fired.end()) break;
    fired.push_back(t);
    fire(*t);
  }
}

std::int64_t Application::nextTimerDue() const {
  std::int64_t next = -1;
  if (!modal_.empty()) return next;
  for (const Timer* t : timers_)
    if (t->enabled_ && (next < 0 || t->dueAt_ < next)) next = t->dueAt_;
  return next;
}

std::int64_t Application::serveWakeUp(std::int64_t dueAt) {
  // Later than this, the wake-up is served at the clock's time: the schedule starts afresh there.
  constexpr std::int64_t kLateness = 10;
  const std::int64_t late = clock_.nowMs() - dueAt;
  // A wake-up due at 1000 and served at 1007 counts as 1000, so small delays do not add up; one
  // served at 1015, too early or without a due time uses the clock.
  servingAt_ = dueAt >= 0 && late >= 0 && late <= kLateness ? dueAt : -1;
  struct Served {
    std::int64_t& at;
    ~Served() { at = -1; }
  } served{servingAt_};
  fireDueTimers();
  // Animations follow the timers, so one started by a tick is counted in the next wake-up. The
  // result is worked out before `served` resets the time.
  return nextWakeUp(animateWindows());
}

// The first moment something must be served: the earliest frame or tick that may not wait, unless
// a tick that may wait a little is due before it and cannot wait that long.
std::int64_t Application::nextWakeUp(std::int64_t frame) const {
  if (!modal_.empty()) return frame;
  // A negative time means none, so it loses to any real one.
  const auto earlier = [](std::int64_t a, std::int64_t b) { return a < 0 || (b >= 0 && b < a) ? b : a; };
  std::int64_t firm = frame;
  for (const Timer* t : timers_)
    if (t->enabled_ && t->tolerance_ == 0) firm = earlier(firm, t->dueAt_);
  std::int64_t next = firm;
  // With a frame at 100, a tick due at 80 that may wait 15 must be served at 80, but one that may
  // wait 30 is left for the frame.
  for (const Timer* t : timers_)
    if (t->enabled_ && t->tolerance_ > 0 && (firm < 0 || t->dueAt_ + t->tolerance_ < firm))
      next = earlier(next, t->dueAt_);
  return next;
}

std::int64_t Application::animateWindows() {
  // Read once, so all windows advance to the same moment.
  const std::int64_t at = now();
  std::int64_t next = -1;
  for (const auto& f : forms_) {
    const std::int64_t due = f->advanceAnimations(at);
    if (due >= 0 && (next < 0 || due < next)) next = due;
  }
  return next;
}

void Application::advanceTo(VirtualClock& clock, std::int64_t until) {
  while (!terminated_ && modal_.empty()) {
    Timer* t = earliestDue(until);
    if (!t) break;
    // The clock stops at each tick's due time, so a 200 ms timer first due at 200 fires five times
    // on the way to 1000. An overdue tick does not turn the clock back.
    if (t->dueAt_ > clock.nowMs()) clock.set(t->dueAt_);
    fire(*t);
  }
  if (clock.nowMs() < until) clock.set(until);
}

void Application::formShown(Form& f) {
  raise(f);
  activate(&f);
}

void Application::raise(Form& f) {
  std::erase(stack_, &f);
  stack_.push_back(&f);
  // A modal window stays above the windows shown while it is up.
  for (Form* m : modal_)
    if (m != &f && m->shown()) {
      std::erase(stack_, m);
      stack_.push_back(m);
    }
}

void Application::formHidden(Form& f) {
  std::erase(stack_, &f);
  std::erase(modal_, &f);
  if (active_ != &f) return;
  std::erase(activations_, &f);
  // The window activated last that still shows takes over. `activate` alters this list, so the
  // loop must end with that call.
  for (auto it = activations_.rbegin(); it != activations_.rend(); ++it)
    if ((*it)->shown()) return activate(*it);
  active_ = nullptr;
}

void Application::formDestroyed(Form& f) {
  std::erase(stack_, &f);
  std::erase(modal_, &f);
  std::erase(activations_, &f);
  // No successor is activated here, so no `onActivate` runs during the destruction.
  if (active_ == &f) active_ = nullptr;
  if (primary_ == &f) primary_ = nullptr;
}

void Application::activate(Form* f) {
  // `onActivate` runs only on a real change, and after `active_` is set, so the handler sees the
  // new state.
  if (f == active_) return;
  active_ = f;
  std::erase(activations_, f);
  activations_.push_back(f);
  if (f->onActivate) dispatch(f->onActivate);
}

}  // namespace tk
