#pragma once
// The program's random generator for tests: one seed for a whole run.
#include <cstdint>
#include <random>

#include "toolkit/Random.h"

namespace testing_support {

// A fixed seed that stays fixed, counting the requests to seed from the clock.
class SeededRandom final : public tk::Random {
 public:
  explicit SeededRandom(std::uint32_t seed) : engine_(seed) {}
  int below(int n) override { return std::uniform_int_distribution<int>(0, n - 1)(engine_); }
  void seedFromClock() override { ++clockSeeds; }
  int clockSeeds = 0;

 private:
  std::mt19937 engine_;
};

}  // namespace testing_support
