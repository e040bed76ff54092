#pragma once
// What every card picture shares: its size and the rounded lines drawn on it.
#include "assets/art/Canvas.h"
#include "assets/art/Mask.h"

namespace art {

constexpr int kCardWidth = 200;
constexpr int kCardHeight = 120;

// The card's outline, `inset` pixels in from the picture's edge.
Mask cardOutline(int width, int height, float inset, float radius);
// A line following the outline `inset` pixels in.
Mask cardLine(int width, int height, float inset, float radius, float thickness);

}  // namespace art
