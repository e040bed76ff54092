#pragma once
// The 50 face pictures Rb1 .. Rb50, each a thing a small child can name, drawn on cream card that
// reaches every corner: 200 x 120 times `scale` (1 or 2, the same drawing with finer detail).
#include <vector>

#include "assets/art/Canvas.h"
#include "assets/art/FontBook.h"

namespace art {

std::vector<Canvas> paintCardFaces(FontBook& fonts, int scale = 1);

}  // namespace art
