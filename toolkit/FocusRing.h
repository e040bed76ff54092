#pragma once
// The look of the keyboard focus ring: stripes of one line width each around the focused
// control, outside its place so that it never covers what the control shows. A dark and a light
// colour together stand out on any picture beside it. The ring is drawn, never hit-tested.
#include <array>

#include "toolkit/Color.h"
#include "toolkit/Geometry.h"

namespace tk::focusring {

// From the outside in; the last lies against the control's edge.
inline constexpr std::array<Color, 4> stripes{colors::black, Color{0, 230, 255}, Color{0, 230, 255}, colors::black};

// How far the ring can reach outside its control, in design pixels, at any scale: the stripes
// are round(f) device pixels each, 4 round(f) / f <= 6 design pixels for f >= 1.
inline constexpr int reach = 6;

inline Rect area(const Rect& control) {
  return {control.x - reach, control.y - reach, control.w + 2 * reach, control.h + 2 * reach};
}

}  // namespace tk::focusring
