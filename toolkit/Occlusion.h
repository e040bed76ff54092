#pragma once
// What of a control can be seen: its place, cut to its parents' and the window's, less what the
// opaque controls painted above it cover. A change to a control needs redrawing only there, and
// an animation frame that changes nothing there needs no wake-up.
#include <vector>

#include "toolkit/Geometry.h"

namespace tk {

class Control;

// Appends to `out` the parts of `r` that `hole` leaves: at most four rectangles.
void subtractRect(const Rect& r, const Rect& hole, std::vector<Rect>& out);
// Takes `hole` out of `parts`, which stay disjoint when they were.
void cutAway(std::vector<Rect>& parts, const Rect& hole);

// The parts of `area` (window coordinates) where `c` can be seen. Empty while `c` is not shown.
// An opaque control counts as covering only its inside, one pixel in from its edges: a resized
// picture blends a pixel or so across the edges of a change, and those pixels may show there.
std::vector<Rect> uncoveredParts(const Control& c, const Rect& area);

// Whether `r` meets any of `parts`.
bool meets(const std::vector<Rect>& parts, const Rect& r);

}  // namespace tk
