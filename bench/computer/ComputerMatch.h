#pragma once
// Whole Player/Computer games at one level, played headlessly through clicks on the virtual
// clock: the perfect-memory person against the computer, one game after another.
#include <cstdint>

#include "bench/computer/PerfectMemoryPerson.h"
#include "tests/support/ProgramHarness.h"

namespace computer_bench {

struct GameResult {
  int person = 0;    // pairs found by the person
  int computer = 0;  // pairs found by the computer
  bool ended = false;
  int cardsTurned = 0;  // by both sides, counted by their card sounds
};

class ComputerMatch {
 public:
  ComputerMatch(std::uint32_t seed, int level);

  // Starts a game from the title screen, plays it to its result and goes back to the title.
  GameResult playGame();

 private:
  testing_support::ProgramHarness h_;
  PerfectMemoryPerson person_{h_};
  int level_;
  bool optionsChosen_ = false;
};

}  // namespace computer_bench
