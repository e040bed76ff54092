#pragma once
// The error box's icon, drawn here: a red disc with a white cross, smooth at its edges.
#include "toolkit/Image.h"

namespace tk {

inline constexpr int errorIconSize = 32;

ImageRef errorIcon();

}  // namespace tk
