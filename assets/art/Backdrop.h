#pragma once
// The deep night-blue ground of the title, splash and high-score pictures: brightest around a
// chosen point and fading to near black. `glowCentre` and `reach` are in picture pixels; the
// texture is drawn `scale` times larger.
#include "assets/art/Canvas.h"

namespace art {

Shader nightBackdrop(Vec glowCentre, float reach, int scale = 1);

}  // namespace art
