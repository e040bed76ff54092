#pragma once
// Bitmaps drawn "transparent" leave out the colour of their lower-left pixel.
#include "toolkit/Image.h"

namespace media {

// Every pixel, in every frame, of the lower-left pixel's colour (in the first frame) gets alpha 0.
tk::Image withLowerLeftColourClear(tk::Image image);

}  // namespace media
