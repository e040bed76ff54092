#pragma once
// The program's one random generator: uniform integers in [0, n).
#include <chrono>
#include <cstdint>
#include <random>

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

}  // namespace tk
