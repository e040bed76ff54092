// Laying out a new game: values onto random positions, and 14 distinct face pictures.
#include <algorithm>

#include "game/GameRules.h"
#include "game/SetSizes.h"

namespace game {

GameRules::GameRules(GameState& state, const view::MainControls& ui, snd::SoundPlayer& sound, tk::Random& random)
    : s_(state), ui_(ui), sound_(sound), random_(random) {}

void GameRules::DealCards() {
  s_.CardValue.fill(0);
  std::fill(s_.OnBoard.begin() + 1, s_.OnBoard.end(), 1);
  for (int k = 1; k <= s_.CardsPerSet && k <= maxCardsPerSet; ++k) s_.TurnPicks[k] = 0;
  SetSize size = setSize(s_.CardsPerSet);
  placeValues(size.sets, size.positions);
  chooseFaces();
}

// Draws come in batches of CardsPerSet; a value is finished after a batch whose last draw was
// thrown away once all its copies are placed.
void GameRules::placeValues(int sets, int inPlay) {
  const int perSet = s_.CardsPerSet;
  for (int v = 1; v <= sets; ++v) {
    int placed = 0;
    bool lastDrawPlaced = true;
    while (placed < perSet || lastDrawPlaced) {
      for (int d = 0; d < perSet; ++d) {
        int p = random_.below(inPlay) + 1;
        lastDrawPlaced = s_.CardValue[p] == 0 && placed < perSet;
        if (lastDrawPlaced) {
          s_.CardValue[p] = v;
          ++placed;
        }
      }
    }
  }
}

// Passes over all 14 entries until none is left without a number; a drawn number is stored only
// when no entry holds it yet.
void GameRules::chooseFaces() {
  auto& table = s_.FaceTable;
  for (auto& e : table) e.number = 0;
  auto taken = [&](int n) {
    return std::any_of(table.begin() + 1, table.end(), [n](const FaceEntry& e) { return e.number == n; });
  };
  auto anyEmpty = [&] {
    return std::any_of(table.begin() + 1, table.end(), [](const FaceEntry& e) { return e.number == 0; });
  };
  do {
    for (int e = 1; e <= faceTableSize; ++e) {
      int n = random_.below(view::faceCount) + 1;
      if (!taken(n)) table[e].number = n;
    }
  } while (anyEmpty());
  for (int e = 1; e <= faceTableSize; ++e) table[e].picture = ui_.Rb[table[e].number];
}

}  // namespace game
