#pragma once
// A scripted person for Player/Computer games: it remembers every card it has seen turned, by
// either side, and plays by that memory. It takes a remembered pair when one is on the board;
// otherwise it turns a card it has not seen, then that card's remembered partner if there is
// one, else another card it has not seen.
#include <array>

#include "tests/support/ProgramHarness.h"

namespace computer_bench {

class PerfectMemoryPerson {
 public:
  explicit PerfectMemoryPerson(testing_support::ProgramHarness& h) : h_(h) {}

  // Forgets everything, for a new game.
  void newGame() { seen_.fill(0); }
  // Notes the faces of the cards turned so far in the current turn.
  void watch();
  // Turns the two cards of its turn by clicking them.
  void playTurn();

 private:
  bool onBoard(int p) const;
  bool clickable(int p) const;
  void turn(int p);
  int rememberedPartner(int p) const;
  int unseenCard(int avoid) const;
  int anyCard(int avoid) const;
  bool turnRememberedPair();

  testing_support::ProgramHarness& h_;
  std::array<int, 29> seen_{};  // by position: the value its face showed, 0 = never seen
};

}  // namespace computer_bench
