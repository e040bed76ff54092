/*
 * Finds where a click lands on a control and picks one pixel there. reachableParts starts from the
 * visible place, then removes the control's children and whatever siblings are hit first at each
 * level up. clickPoint takes the area-weighted centre of such parts and moves it to the nearest
 * pixel inside one of them.
 */
#include "toolkit/ReachableParts.h"

#include <algorithm>
#include <cmath>

#include "toolkit/Control.h"
#include "toolkit/Form.h"
#include "toolkit/Occlusion.h"

namespace tk {
namespace {

// The hit-testing looks at windowed children before graphic ones, each group last to first.
bool hitBefore(const Control& sibling, bool siblingIsLater, const Control& c) {
  if (sibling.layer() == c.layer()) return siblingIsLater;
  return sibling.layer() == Control::Layer::Windowed;
}

// Cuts full rectangles, without the one-pixel inset used for painting, and ignores opaque(): a
// transparent sibling still takes the hit. Needs a control that has a parent.
void cutAwaySiblingsHitFirst(const Control& c, std::vector<Rect>& parts) {
  bool later = false;
  for (const auto& sibling : c.parent()->children()) {
    if (sibling.get() == &c) {
      later = true;
    } else if (sibling->visible() && hitBefore(*sibling, later, c)) {
      cutAway(parts, sibling->windowRect());
    }
  }
}

}  // namespace

std::vector<Rect> reachableParts(const Control& c) {
  const Form* form = c.form();
  if (!form || !c.parent() || !c.isShown()) return {};
  Rect seen = c.windowRect().intersect({0, 0, form->width(), form->height()});
  for (const Control* p = c.parent(); p->parent(); p = p->parent()) seen = seen.intersect(p->windowRect());
  if (seen.empty()) return {};
  std::vector<Rect> parts{seen};
  for (const auto& child : c.children())
    if (child->visible()) cutAway(parts, child->windowRect());
  for (const Control* level = &c; level->parent() && !parts.empty(); level = level->parent())
    cutAwaySiblingsHitFirst(*level, parts);
  return parts;
}

std::optional<Centre> centreOf(const std::vector<Rect>& parts) {
  double area = 0, x = 0, y = 0;
  for (const Rect& r : parts) {
    const double a = static_cast<double>(r.w) * r.h;
    area += a;
    x += a * (r.x + r.w / 2.0);
    y += a * (r.y + r.h / 2.0);
  }
  // No parts, or only empty ones, give no centre and so no division by zero.
  if (area <= 0) return std::nullopt;
  return Centre{x / area, y / area};
}

std::optional<Point> clickPoint(const std::vector<Rect>& parts) {
  const std::optional<Centre> centre = centreOf(parts);
  if (!centre) return std::nullopt;
  const int cx = static_cast<int>(std::floor(centre->x)), cy = static_cast<int>(std::floor(centre->y));
  std::optional<Point> best;
  long long bestDistance = 0;
  for (const Rect& r : parts) {
    if (r.empty()) continue;
    // The centre may fall in a gap, so it is clamped into each part. For {0,0,10,10} and
    // {20,0,10,10} the centre is (15,5); the candidates (9,5) and (20,5) lie 36 and 25 away
    // squared, so (20,5) wins. On a tie the earlier part stays.
    const Point p{std::clamp(cx, r.x, r.right() - 1), std::clamp(cy, r.y, r.bottom() - 1)};
    const long long dx = p.x - cx, dy = p.y - cy, d = dx * dx + dy * dy;
    if (!best || d < bestDistance) best = p, bestDistance = d;
  }
  return best;
}

}  // namespace tk
