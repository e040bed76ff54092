#pragma once
// The title screen's background (StorBild1), 1000 x 533: the game's name, a fan of cards and a
// quiet stage for the changing title picture.
#include <vector>

#include "assets/art/Canvas.h"
#include "assets/art/FontBook.h"

namespace art {

// Where the game lays its white-framed title picture; left plain. In 1x pixels.
constexpr Rect kTitlePictureFrame{698, 120, 200, 120};

// `cardBack` and `faces` are drawn at the same `scale`.
Canvas paintTitleBackground(FontBook& fonts, const Canvas& cardBack, const std::vector<Canvas>& faces, int scale = 1);

}  // namespace art
