#pragma once
// The splash window's picture, 300 x 180, of which the window shows the top-left 292 x 146.
#include "assets/art/Canvas.h"
#include "assets/art/FontBook.h"

namespace art {

constexpr Rect kSplashShown{0, 0, 292, 146};  // in 1x pixels

Canvas paintSplash(FontBook& fonts, int scale = 1);

}  // namespace art
