#pragma once
// A window area split into parts, each with the topmost control that paints every pixel of it:
// painted from that control on, a part draws nothing that lies beneath, so a new screen costs
// what it shows once, and no more than what lies over it without hiding it.
#include <vector>

#include "render/ScreenScale.h"
#include "toolkit/Form.h"

namespace render {

struct CoveredPart {
  tk::Rect area;                       // window device pixels
  const tk::Control* cover = nullptr;  // painting starts here; null: from the window itself
};

// The device rectangle within `place` (where `c` is drawn) that drawing `c` paints opaquely;
// empty where it leaves something beneath to be seen.
tk::Rect opaqueArea(const ScreenScale& scale, const tk::Control& c, const tk::Rect& place);

// `area` (window device pixels of a window of `windowSize`) in parts that do not overlap and
// together make the whole area.
std::vector<CoveredPart> coveredParts(const ScreenScale& scale, const tk::Form& form, tk::Point windowSize,
                                      const tk::Rect& area);

}  // namespace render
