#pragma once
// The back shown on every face-down card, 200 x 120 (times `scale`).
#include "assets/art/Canvas.h"
#include "assets/art/FontBook.h"

namespace art {

Canvas paintCardBack(FontBook& fonts, int scale = 1);

}  // namespace art
