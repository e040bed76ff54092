#pragma once
// The high-score panel's background (Imagehighscoreback), 530 x 283: a framed panel with its
// heading, a frame round the list and a quiet foot for the name prompt.
#include "assets/art/Canvas.h"
#include "assets/art/FontBook.h"

namespace art {

// Where the game lays the black list panel, in 1x pixels.
constexpr Rect kHighScoreList{104, 56, 313, 151};

Canvas paintHighScoreBackground(FontBook& fonts, int scale = 1);

}  // namespace art
