#pragma once
// The state of the one game on the board. Per-position arrays are indexed by position 1..28
// (entry 0 unused); `TurnPicks` by slot 1..7; `ComputerPlan` by slot 0..6. All zero at start.
#include <array>
#include <cstdint>

#include "toolkit/Picture.h"

namespace game {

inline constexpr int positions = 28;
inline constexpr int maxCardsPerSet = 7;
inline constexpr int faceTableSize = 14;

struct FaceEntry {
  const tk::Picture* picture = nullptr;  // one of the face pictures Rb1..Rb50
  std::int32_t number = 0;               // its picture number 1..50; 0 = not chosen
};

struct GameState {
  std::array<std::int32_t, positions + 1> CardValue{};
  std::array<std::int32_t, positions + 1> SeenValue{};
  std::array<std::int32_t, positions + 1> OnBoard{};
  std::array<std::int32_t, maxCardsPerSet + 1> TurnPicks{};
  std::array<FaceEntry, faceTableSize + 1> FaceTable{};
  std::int32_t SetsFound = 0;
  std::int32_t GameType = 0;  // 1 One Player, 2 Player/Player, 3 Player/Computer
  std::int32_t CardsPerSet = 0;
  std::array<std::int32_t, maxCardsPerSet> ComputerPlan{};
  std::int32_t ComputerPickCount = 0;
  std::int32_t MenuGameChoice = 0;
  std::int32_t MenuNumberChoice = 0;
};

}  // namespace game
