#pragma once
// The 28 card positions on the board: where each slot's panel lies and the order the slots are
// made in, which is their stacking order at the start of a game (first made lies lowest).
#include <array>

namespace view {

inline constexpr int cardCount = 28;

struct CardPlace {
  int left;
  int top;
};

// Indexed by position; entry 0 is unused.
inline constexpr std::array<CardPlace, cardCount + 1> cardPlaces{{
    {0, 0},     {640, 310}, {240, 20},  {676, 192}, {143, 32},  {790, 64},  {13, 197},  {56, 296},
    {400, 96},  {488, 48},  {112, 272}, {640, 104}, {26, 137},  {160, 116}, {572, 384}, {280, 280},
    {488, 304}, {304, 128}, {208, 216}, {384, 232}, {733, 392}, {410, 376}, {710, 24},  {795, 184},
    {785, 328}, {6, 392},   {472, 192}, {178, 379}, {776, 248},
}};

// Positions in the order their slots are made.
inline constexpr std::array<int, cardCount> cardMakeOrder{2,  1,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14,
                                                          15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28};

// As made, before the first game sizes them: most slots 25 x 25 in the button-face colour.
inline constexpr bool cardMadeBlack(int n) { return n == 1 || (n >= 10 && n <= 12) || n >= 22; }
inline constexpr int cardMadeWidth(int n) { return n == 20 ? 135 : 25; }
inline constexpr int cardMadeHeight(int n) { return n == 20 ? 120 : 25; }

}  // namespace view
