#pragma once
// A periodic timer of a window. Enabling a disabled timer starts a fresh interval; enabling an
// enabled one changes nothing. It ticks only between handlers, and a late timer ticks once.
#include <cstdint>
#include <functional>
#include <string>

namespace tk {

class Application;

class Timer {
 public:
  Timer(Application& app, std::string name, int intervalMs, bool enabled);
  ~Timer();
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;

  const std::string& name() const { return name_; }
  int interval() const { return interval_; }
  bool enabled() const { return enabled_; }
  void setEnabled(bool e);
  void start() { setEnabled(true); }
  void stop() { setEnabled(false); }
  std::int64_t dueAt() const { return dueAt_; }
  // How late a tick may come to share a wake-up with a frame or tick due soon after it; the
  // ticks after it stay on their interval's schedule. 0: on time.
  int tolerance() const { return tolerance_; }
  void setTolerance(int ms) { tolerance_ = ms; }
  std::uint64_t order() const { return order_; }

  std::function<void()> onTimer;
  std::string timerHandler;

 private:
  friend class Application;
  Application& app_;
  std::string name_;
  int interval_;
  int tolerance_ = 0;
  bool enabled_ = false;
  std::int64_t dueAt_ = 0;
  std::uint64_t order_;
};

}  // namespace tk
