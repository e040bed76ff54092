#pragma once
// The static shown in the title picture's frame between faces (Imagenoise): 135 x 120,
// ten full-size frames of 50 ms.
#include "assets/art/GifWriter.h"

namespace art {

Animation paintNoise(int scale = 1);

}  // namespace art
