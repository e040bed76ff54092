#pragma once
// Where a click reaches a control: the parts of its place at which the hit-testing answers with
// it. Its parents' places cut it, and what the hit-testing looks at first takes the rest: its
// own shown children, and at every level the shown siblings above it (windowed controls above
// graphic ones, later above earlier), whatever they paint and whether or not they take clicks.
#include <optional>
#include <vector>

#include "toolkit/Geometry.h"

namespace tk {

class Control;

// Disjoint rectangles in window coordinates; empty while the control is not shown.
std::vector<Rect> reachableParts(const Control& c);

// The centre of the parts, each weighted by its area.
struct Centre {
  double x = 0, y = 0;
};
std::optional<Centre> centreOf(const std::vector<Rect>& parts);

// The pixel of the parts nearest their centre: where a click on them goes.
std::optional<Point> clickPoint(const std::vector<Rect>& parts);

}  // namespace tk
