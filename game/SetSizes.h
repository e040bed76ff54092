#pragma once
// What a set size means for a game: how many sets are dealt and how many positions are in play.
#include <array>

namespace game {

struct SetSize {
  int sets;       // also the number of found sets that ends the game
  int positions;  // positions 1..positions are in play
};

// By cards per set; any other value deals nothing.
constexpr SetSize setSize(int cardsPerSet) {
  constexpr std::array<SetSize, 8> table{{{0, 28}, {0, 28}, {14, 28}, {9, 27}, {7, 28}, {5, 25}, {4, 24}, {4, 28}}};
  return cardsPerSet >= 0 && cardsPerSet <= 7 ? table[cardsPerSet] : SetSize{0, 28};
}

}  // namespace game
