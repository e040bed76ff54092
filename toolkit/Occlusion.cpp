/*
 * Works out which rectangles of a control stay visible. The control's area is first clipped to its
 * ancestors and the window, then each opaque sibling painted later is cut out, at the control's
 * own level and at every level above. An empty list at any point means nothing is left to see, and
 * ends the work early.
 */
#include "toolkit/Occlusion.h"

#include "toolkit/Control.h"
#include "toolkit/Form.h"

namespace tk {

// Splits into full-width strips above and below the cut, then left and right pieces only as high
// as the cut, so none overlap. Taking {2,3,4,5} from {0,0,10,10} leaves {0,0,10,3}, {0,8,10,2},
// {0,3,2,5} and {6,3,4,5}.
void subtractRect(const Rect& r, const Rect& hole, std::vector<Rect>& out) {
  const Rect cut = r.intersect(hole);
  if (cut.empty()) {
    if (!r.empty()) out.push_back(r);
    return;
  }
  if (cut.y > r.y) out.push_back({r.x, r.y, r.w, cut.y - r.y});
  if (cut.bottom() < r.bottom()) out.push_back({r.x, cut.bottom(), r.w, r.bottom() - cut.bottom()});
  if (cut.x > r.x) out.push_back({r.x, cut.y, cut.x - r.x, cut.h});
  if (cut.right() < r.right()) out.push_back({cut.right(), cut.y, r.right() - cut.right(), cut.h});
}

void cutAway(std::vector<Rect>& parts, const Rect& hole) {
  if (hole.empty() || !meets(parts, hole)) return;
  std::vector<Rect> left;
  // One part with a hole strictly inside becomes four, hence three extra.
  left.reserve(parts.size() + 3);
  for (const Rect& p : parts) subtractRect(p, hole, left);
  parts.swap(left);
}

namespace {

// Every opaque sibling painted after `c`, and their cover of `parts`.
void cutAwaySiblingsAbove(const Control& c, std::vector<Rect>& parts) {
  const Control* parent = c.parent();
  if (!parent) return;
  bool above = false;
  parent->forEachInPaintOrder([&](const Control& sibling) {
    if (&sibling == &c)
      above = true;
    else if (above && !parts.empty() && sibling.visible() && sibling.opaque())
      cutAway(parts, sibling.windowRect().inset(1));
  });
}

}  // namespace

std::vector<Rect> uncoveredParts(const Control& c, const Rect& area) {
  const Form* form = c.form();
  if (!form || !c.isShown()) return {};
  const Rect window{0, 0, form->width(), form->height()};
  if (!c.parent()) return {area.intersect(window)};
  Rect seen = area.intersect(c.windowRect()).intersect(window);
  // Stops before the topmost ancestor, the form, whose extent `window` has already applied.
  for (const Control* p = c.parent(); p && p->parent(); p = p->parent()) seen = seen.intersect(p->windowRect());
  if (seen.empty()) return {};
  std::vector<Rect> parts{seen};
  for (const Control* level = &c; level && !parts.empty(); level = level->parent()) cutAwaySiblingsAbove(*level, parts);
  return parts;
}

bool meets(const std::vector<Rect>& parts, const Rect& r) {
  for (const Rect& p : parts)
    if (!p.intersect(r).empty()) return true;
  return false;
}

}  // namespace tk
