#pragma once
// The 50 face pictures Rb1 .. Rb50, 200 x 120 each (times `scale`).
#include <vector>

#include "assets/art/Canvas.h"
#include "assets/art/FontBook.h"

namespace art {

std::vector<Canvas> paintCardFaces(FontBook& fonts, int scale = 1);

}  // namespace art
