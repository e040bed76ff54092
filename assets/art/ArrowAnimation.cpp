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
  putRamp(p, 2, 10, Rgb{16, 8, 0}, Rgb{150, 84, 6});
  putRamp(p, 12, 12, Rgb{166, 96, 8}, Rgb{255, 206, 60});
  putRamp(p, 24, 8, Rgb{255, 214, 80}, Rgb{255, 250, 214});
  return p;
}

// Part k of the arrow: 0 is its solid head at the top, the others are chevrons below it.
Mask arrowPart(int k) {
  if (k == 0) {
    static constexpr std::array<Vec, 3> kHead{{{kWidth / 2.f, 3}, {kWidth - 3.f, 42}, {3, 42}}};
    return Mask::fromShape(kWidth, kHeight, [](Vec p) { return sdf::polygon(p, kHead) - 1.5f; });
  }
  const Vec tip{kWidth / 2.f, 24.f + 28.f * k};
  constexpr float kSpread = 17, kDrop = 16, kStroke = 7;
  return Mask::fromShape(kWidth, kHeight, [=](Vec p) {
    return std::min(sdf::segment(p, tip, tip + Vec{-kSpread, kDrop}, kStroke),
                    sdf::segment(p, tip, tip + Vec{kSpread, kDrop}, kStroke));
  });
}

// How lit chevron k is in frame f: a bright pulse climbs from the lowest chevron to the head.
float lightOf(int k, int f) {
  const float pulse = (1 - static_cast<float>(f) / kDelaysMs.size()) * (kChevrons + 2) - 1;
  const float d = std::abs(static_cast<float>(k) - pulse);
  return 0.28f + 0.72f * std::exp(-d * d / 1.2f);
}

Canvas frameAt(const std::vector<Mask>& chevrons, int f) {
  Canvas c(kWidth, kHeight);
  for (int k = 0; k < kChevrons; ++k) {
    const float light = lightOf(k, f);
    c.paint(chevrons[k].dilated(2).blurred(3), 0, 0, Rgb{255, 150, 20}, 0.75f * light * light);
    c.paint(chevrons[k], 0, 0, [light](int, int) { return mix(Rgb{90, 50, 4}, Rgb{255, 236, 150}, light); });
  }
  return c;
}

}  // namespace

Animation paintArrow() {
  std::vector<Mask> chevrons;
  Mask reach(kWidth, kHeight);
  for (int k = 0; k < kChevrons; ++k) {
    chevrons.push_back(arrowPart(k));
    reach = reach.unitedWith(chevrons.back().dilated(7));
  }
  Animation a;
  a.width = kWidth;
  a.height = kHeight;
  a.palette = ember();
  for (std::size_t f = 0; f < kDelaysMs.size(); ++f)
    a.frames.push_back({a.palette.indexed(frameAt(chevrons, static_cast<int>(f)), reach), kDelaysMs[f]});
  return a;
}

}  // namespace art
