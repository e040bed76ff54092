#pragma once
// The title screen's background (StorBild1), 1000 x 533: the game's name, a fan of cards and a
// quiet stage for the changing title picture.
#include <vector>

#include "assets/art/Canvas.h"
#include "assets/art/FontBook.h"

namespace art {

// Where the game lays its white-framed title picture; left plain. In 1x pixels.
constexpr Rect kTitlePictureFrame{698, 120, 200, 120};

// The same in two steps, the first of which needs no cards: the ground with the lettering and
// the stage of the title picture, then the cards laid on it.
Canvas paintTitleGround(FontBook& fonts, int scale = 1);
void paintTitleCards(Canvas& title, const Canvas& cardBack, const std::vector<Canvas>& faces, int scale = 1);

// `cardBack` and `faces` are drawn at the same `scale`.
Canvas paintTitleBackground(FontBook& fonts, const Canvas& cardBack, const std::vector<Canvas>& faces, int scale = 1);

}  // namespace art
