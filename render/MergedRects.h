#pragma once
// The areas a frame sends, fewer: two areas become the one that holds both when that costs few
// more pixels than sending them apart, since every area sent costs the screen a fixed price of
// its own. Overlapping areas always become one, so no pixel is sent twice.
#include <vector>

#include "toolkit/Geometry.h"

namespace render {

// Pixels a merged area may add beyond the two it replaces.
inline constexpr long long kMergeSlackPixels = 128 * 128;

std::vector<tk::Rect> mergedRects(std::vector<tk::Rect> rects);

}  // namespace render
