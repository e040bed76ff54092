#include "toolkit/Application.h"

#include <algorithm>
#include <exception>

#include "toolkit/EditField.h"

namespace tk {

Application::Application(Clock& clock, ErrorBox& errors) : clock_(clock), errors_(errors) {}

Application::~Application() {
  // Windows go first; their timers unregister as they go.
  while (!forms_.empty()) forms_.pop_back();
}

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

void Application::click(Form& form, Point p) {
  if (!form.shown() || terminated_) return;
  Control* target = form.controlAt(p);
  if (!target || !target->isEnabledInTree() || !target->onClick) return;
  if (auto* field = dynamic_cast<EditField*>(target)) form.setFocus(field);
  dispatch(target->onClick);
}

void Application::keyDown(Form& form, int key) {
  EditField* field = form.focus();
  if (!field || !field->isShown() || !field->isEnabledInTree()) return;
  dispatch([field, key] { field->keyDown(key); });
}

void Application::typeText(Form& form, const std::string& chars) {
  EditField* field = form.focus();
  if (!field || !field->isShown() || !field->isEnabledInTree()) return;
  field->typeText(chars);
}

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
  std::int64_t due = t.dueAt_;
  if (t.onTimer) dispatch(t.onTimer);
  // Unless the handler restarted it, the next tick is one interval on; a late timer does not burst.
  if (t.enabled_ && t.dueAt_ == due) {
    const std::int64_t next = due + t.interval_;
    t.dueAt_ = next > now() ? next : now() + t.interval_;
  }
}

void Application::fireDueTimers() {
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
  for (const Timer* t : timers_)
    if (t->enabled_ && (next < 0 || t->dueAt_ < next)) next = t->dueAt_;
  return next;
}

void Application::advanceTo(VirtualClock& clock, std::int64_t until) {
  while (!terminated_) {
    Timer* t = earliestDue(until);
    if (!t) break;
    if (t->dueAt_ > clock.nowMs()) clock.set(t->dueAt_);
    fire(*t);
  }
  if (clock.nowMs() < until) clock.set(until);
}

void Application::formShown(Form& f) {
  std::erase(stack_, &f);
  stack_.push_back(&f);
  activate(&f);
}

void Application::formHidden(Form& f) {
  std::erase(stack_, &f);
  if (active_ != &f) return;
  std::erase(activations_, &f);
  for (auto it = activations_.rbegin(); it != activations_.rend(); ++it)
    if ((*it)->shown()) return activate(*it);
  active_ = nullptr;
}

void Application::formDestroyed(Form& f) {
  std::erase(stack_, &f);
  std::erase(activations_, &f);
  if (active_ == &f) active_ = nullptr;
  if (primary_ == &f) primary_ = nullptr;
}

void Application::activate(Form* f) {
  if (f == active_) return;
  active_ = f;
  std::erase(activations_, f);
  activations_.push_back(f);
  if (f->onActivate) dispatch(f->onActivate);
}

}  // namespace tk
