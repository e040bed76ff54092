/*
 * Makes the masks for a card's rounded body and border lines from the signed distance to a rounded
 * box centred in the picture.
 */
#include "assets/art/CardStock.h"

#include <cmath>

namespace art {

Mask cardOutline(int width, int height, float inset, float radius) {
  const Vec centre{width / 2.f, height / 2.f};
  const Vec half{width / 2.f - inset, height / 2.f - inset};
  return Mask::fromShape(width, height, [=](Vec p) { return sdf::roundedBox(p, centre, half, radius); });
}

Mask cardLine(int width, int height, float inset, float radius, float thickness) {
  const Vec centre{width / 2.f, height / 2.f};
  const Vec half{width / 2.f - inset, height / 2.f - inset};
  // The absolute distance turns the edge into a band reaching half the thickness to either side of
  // it.
  return Mask::fromShape(width, height,
                         [=](Vec p) { return std::abs(sdf::roundedBox(p, centre, half, radius)) - thickness / 2; });
}

}  // namespace art
