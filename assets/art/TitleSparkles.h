#pragma once
// The title decoration (imageanim), 200 x 200: three small cards with sparkles twinkling round
// them. Only its left part and top strip show beside and above the title screen. 153 frames of
// 30 and 40 ms (5.09 s a loop); after the first, each frame holds only the area that changed.
#include <vector>

#include "assets/art/Canvas.h"
#include "assets/art/GifWriter.h"

namespace art {

// `cardBack` and `faces` are drawn at the same `scale`.
Animation paintTitleSparkles(const Canvas& cardBack, const std::vector<Canvas>& faces, int scale = 1);

}  // namespace art
