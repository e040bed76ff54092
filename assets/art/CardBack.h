#pragma once
// The back shown on every face-down card: 200 x 120 times `scale` (1 or 2), painted to its very
// corners so that cards lying on one another show only card.
#include "assets/art/Canvas.h"
#include "assets/art/FontBook.h"

namespace art {

Canvas paintCardBack(FontBook& fonts, int scale = 1);

}  // namespace art
