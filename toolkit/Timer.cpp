/*
 * Ties a timer to its application from construction to destruction and sets when it is first due.
 */
#include "toolkit/Timer.h"

#include "toolkit/Application.h"

namespace tk {

Timer::Timer(Application& app, std::string name, int intervalMs, bool enabled)
    : app_(app), name_(std::move(name)), interval_(intervalMs), order_(app.registerTimer(*this)) {
  // enabled_ starts false, so passing true here also sets dueAt_.
  setEnabled(enabled);
}

Timer::~Timer() { app_.unregisterTimer(*this); }

void Timer::setEnabled(bool e) {
  if (e == enabled_) return;
  enabled_ = e;
  if (e) dueAt_ = app_.now() + interval_;
}

}  // namespace tk
