#pragma once
// The board under the cards (Bakgrund2), 1000 x 533: dark green felt, quiet enough for cards and
// white text to read on it. Drawn `scale` times larger on request, as are all the pictures.
#include "assets/art/Canvas.h"

namespace art {

Canvas paintBoardBackground(int scale = 1);

}  // namespace art
