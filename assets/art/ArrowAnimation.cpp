/*
 * Builds the animation by drawing the shapes once and relighting them for each frame. paintArrow()
 * makes a mask and a blurred glow per part, frameAt() colours them by lightOf(), and the palette
 * turns each canvas into indices. Sizes are multiplied by the scale throughout.
 */
#include "assets/art/ArrowAnimation.h"

#include <array>
#include <cmath>
#include <vector>

#include "assets/art/Canvas.h"

namespace art {
namespace {

constexpr int kWidth = 50;
constexpr int kHeight = 200;
constexpr std::array<int, 11> kDelaysMs{120, 120, 130, 120, 130, 120, 130, 120, 130, 120, 130};
constexpr int kChevrons = 6;  // counting the head

Palette ember() {
  Palette p;
  p.transparentIndex = 0;
  p.colours[0] = Rgb{255, 0, 255};  // never painted
  p.colours[1] = Rgb{0, 0, 0};
  // The ramps must join without overlapping: entries 2 to 11, 12 to 23 and 24 to 31, after the
  // transparent colour and black.
  putRamp(p, 2, 10, Rgb{16, 8, 0}, Rgb{150, 84, 6});
  putRamp(p, 12, 12, Rgb{166, 96, 8}, Rgb{255, 206, 60});
  putRamp(p, 24, 8, Rgb{255, 214, 80}, Rgb{255, 250, 214});
  return p;
}

// Part k of the arrow: 0 is its solid head at the top, the others are chevrons below it.
Mask arrowPart(int k, int s) {
  if (k == 0) {
    const std::array<Vec, 3> head{{Vec{kWidth / 2.f, 3} * s, Vec{kWidth - 3.f, 42} * s, Vec{3, 42} * s}};
    return Mask::fromShape(kWidth * s, kHeight * s, [&](Vec p) { return sdf::polygon(p, head) - 1.5f * s; });
  }
  const Vec tip = Vec{kWidth / 2.f, 24.f + 28.f * k} * s;
  const float spread = 17.f * s, drop = 16.f * s, stroke = 7.f * s;
  return Mask::fromShape(kWidth * s, kHeight * s, [=](Vec p) {
    return std::min(sdf::segment(p, tip, tip + Vec{-spread, drop}, stroke),
                    sdf::segment(p, tip, tip + Vec{spread, drop}, stroke));
  });
}

// How lit chevron k is in frame f: a bright pulse climbs from the lowest chevron to the head.
float lightOf(int k, int f) {
  // The pulse moves 8/11 of a step per frame, from 7, two below the lowest chevron, to about
  // -0.27, just past the head. In frame 0 chevron 5 has d = 2 and light 0.31; in the last frame
  // the head has 0.96.
  const float pulse = (1 - static_cast<float>(f) / kDelaysMs.size()) * (kChevrons + 2) - 1;
  const float d = std::abs(static_cast<float>(k) - pulse);
  return 0.28f + 0.72f * std::exp(-d * d / 1.2f);
}

Canvas frameAt(const std::vector<Mask>& chevrons, const std::vector<Mask>& glows, int f, int s) {
  Canvas c(kWidth * s, kHeight * s);
  for (int k = 0; k < kChevrons; ++k) {
    const float light = lightOf(k, f);
    // Squaring makes the glow fade faster than the chevron: at light 0.28 its opacity is only
    // 0.06.
    c.paint(glows[k], 0, 0, Rgb{255, 150, 20}, 0.75f * light * light);
    c.paint(chevrons[k], 0, 0, [light](int, int) { return mix(Rgb{90, 50, 4}, Rgb{255, 236, 150}, light); });
  }
  return c;
}

}  // namespace

Animation paintArrow(int scale) {
  const int s = scale;
  std::vector<Mask> chevrons, glows;
  Mask reach(kWidth * s, kHeight * s);
  for (int k = 0; k < kChevrons; ++k) {
    chevrons.push_back(arrowPart(k, s));
    glows.push_back(chevrons.back().dilated(2.f * s).blurred(3 * s));
    reach = reach.unitedWith(chevrons.back().dilated(7.f * s));
  }
  Animation a;
  a.width = kWidth * s;
  a.height = kHeight * s;
  a.palette = ember();
  for (std::size_t f = 0; f < kDelaysMs.size(); ++f)
    a.frames.push_back({a.palette.indexed(frameAt(chevrons, glows, static_cast<int>(f), s), reach), kDelaysMs[f]});
  return a;
}

}  // namespace art
