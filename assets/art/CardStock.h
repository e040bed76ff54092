#pragma once
// What every card picture shares: its size, its rounded outline and the board colour that shows
// in the cut corners.
#include "assets/art/Canvas.h"
#include "assets/art/Mask.h"

namespace art {

constexpr int kCardWidth = 200;
constexpr int kCardHeight = 120;
// The felt of the board, seen through the rounded corners of a card.
constexpr Rgb kFeltCorner{18, 52, 36};

// The card's outline, `inset` pixels in from the picture's edge.
Mask cardOutline(int width, int height, float inset, float radius);
// A one-pixel-wide line following the outline `inset` pixels in.
Mask cardLine(int width, int height, float inset, float radius, float thickness);

}  // namespace art
