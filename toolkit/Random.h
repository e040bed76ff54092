#pragma once
// The program's one random generator: uniform integers in [0, n).
#include <chrono>
#include <cstdint>
#include <deque>
#include <random>
#include <stdexcept>

namespace tk {

class Random {
 public:
  virtual ~Random() = default;
  virtual int below(int n) = 0;  // uniform in [0, n), n >= 1
  virtual void seedFromClock() = 0;
};

class MersenneRandom final : public Random {
 public:
  explicit MersenneRandom(std::uint32_t seed = 1) : engine_(seed) {}
  int below(int n) override { return std::uniform_int_distribution<int>(0, n - 1)(engine_); }
  void seedFromClock() override {
    engine_.seed(static_cast<std::uint32_t>(std::chrono::system_clock::now().time_since_epoch().count()));
  }

 private:
  std::mt19937 engine_;
};

// For tests: a fixed seed that stays fixed, counting the requests to seed from the clock.
class SeededRandom final : public Random {
 public:
  explicit SeededRandom(std::uint32_t seed) : engine_(seed) {}
  int below(int n) override { return std::uniform_int_distribution<int>(0, n - 1)(engine_); }
  void seedFromClock() override { ++clockSeeds; }
  int clockSeeds = 0;

 private:
  std::mt19937 engine_;
};

// For tests: answers from a script, each value checked against the range asked for.
class ScriptedRandom final : public Random {
 public:
  void push(int v) { script_.push_back(v); }
  int below(int n) override {
    if (script_.empty()) throw std::logic_error("random script exhausted");
    int v = script_.front();
    script_.pop_front();
    if (v < 0 || v >= n) throw std::logic_error("scripted random value out of range");
    ++draws;
    return v;
  }
  void seedFromClock() override {}
  std::size_t left() const { return script_.size(); }
  int draws = 0;

 private:
  std::deque<int> script_;
};

}  // namespace tk
