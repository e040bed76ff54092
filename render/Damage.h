#pragma once
// What a frame draws and sends, decided in one place: the areas the window marked as changed
// (toolkit/Occlusion leaves out what opaque controls cover when they are marked), the device
// areas they reach, painted part by part from what covers each (CoveredParts) so that nothing
// beneath is painted, and the pixels that then differ from what the screen shows. Only those
// are copied to the window's bitmap and named for sending: a frame that repeats what is shown,
// or lies beneath other controls, costs the screen nothing, and the window's bitmap, far larger
// than any cache, is read once and written only where the picture changed.
#include <vector>

#include "render/Bitmap.h"
#include "render/Painter.h"
#include "render/ScreenScale.h"
#include "toolkit/Form.h"

namespace render {

class Damage {
 public:
  // Takes the window's changed areas, paints them and copies to `window` (the window's pixels as
  // the screen shows them) what differs; returns those rectangles. With `sendAll` (the screen
  // lacks the window's pixels) every area painted counts as changed.
  std::vector<tk::Rect> redraw(Painter& painter, tk::Form& form, const BitmapView& window, bool sendAll);

 private:
  Bitmap scratch_;  // where a changed area is painted before it is compared
};

// The device area to redraw for an area of the window in design pixels.
tk::Rect deviceArea(const ScreenScale& scale, const tk::Rect& logical);

// Copies the part of `drawn` (holding `area` of the window at its top-left corner) that differs
// from `window` there; returns that part in window coordinates.
tk::Rect copyChanged(const BitmapView& drawn, const BitmapView& window, const tk::Rect& area);

}  // namespace render
