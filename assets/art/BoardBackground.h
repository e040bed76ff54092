#pragma once
// The board under the cards (Bakgrund2), 1000 x 533: dark green felt, quiet enough for cards and
// white text to read on it.
#include "assets/art/Canvas.h"

namespace art {

Canvas paintBoardBackground();

}  // namespace art
