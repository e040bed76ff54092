#pragma once
// The deep night-blue ground of the title, splash and high-score pictures: brightest around a
// chosen point and fading to near black.
#include "assets/art/Canvas.h"

namespace art {

Shader nightBackdrop(Vec glowCentre, float reach);

}  // namespace art
