#pragma once
// The program's random generator for tests that name every draw.
#include <cstddef>
#include <deque>
#include <stdexcept>

#include "toolkit/Random.h"

namespace testing_support {

// Answers from a script, each value checked against the range asked for.
class ScriptedRandom final : public tk::Random {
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

}  // namespace testing_support
