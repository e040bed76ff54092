#pragma once
// The two push-button pictures: the board's menu button (Imagemenu, 81 x 33, drawn with its
// lower-left pixel's colour as the see-through colour) and the high-score panel's OK button
// (Imageok, 67 x 28).
#include "assets/art/Canvas.h"
#include "assets/art/FontBook.h"

namespace art {

// The colour the menu button leaves out; its lower-left pixel carries it.
constexpr Rgb kMenuButtonKey{255, 0, 255};

Canvas paintMenuButton(FontBook& fonts, int scale = 1);
Canvas paintOkButton(FontBook& fonts, int scale = 1);

}  // namespace art
