#pragma once
// The end-of-game arrow (Imagepil), 50 x 200: it points up at the menu button above it, a light
// running up its chevrons; 11 frames.
#include "assets/art/GifWriter.h"

namespace art {

Animation paintArrow(int scale = 1);

}  // namespace art
