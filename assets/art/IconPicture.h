#pragma once
// The windows' 32 x 32 icon: two playing cards, drawn in 16 colours.
#include "assets/art/Canvas.h"
#include "assets/art/FontBook.h"

namespace art {

Canvas paintIcon(FontBook& fonts, int scale = 1);

}  // namespace art
