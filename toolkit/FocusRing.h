#pragma once
// The look of the keyboard focus ring: stripes of one line width each around the focused
// control, outside its place so that it never covers what the control shows. A dark and a light
// colour together stand out on any picture beside it. The ring is drawn, never hit-tested.
#include <array>

#include "toolkit/Color.h"
#include "toolkit/Geometry.h"

namespace tk::focusring {

inline constexpr Color light{0, 230, 255};
// From the outside in; the last lies against the control's edge.
inline constexpr std::array<Color, 5> stripes{colors::black, light, light, light, colors::black};

// How far the ring can reach outside its control, in design pixels, at any scale: a line is
// round(f) device pixels, and round(f) / f <= 4 / 3 for every f >= 1.
inline constexpr int reach = 2 * static_cast<int>(stripes.size());

inline Rect area(const Rect& control) {
  return {control.x - reach, control.y - reach, control.w + 2 * reach, control.h + 2 * reach};
}

}  // namespace tk::focusring
