#include "assets/art/CardBack.h"

#include <algorithm>
#include <cmath>

#include "assets/art/CardStock.h"

namespace art {
namespace {

constexpr Rgb kIvory{244, 236, 214};
constexpr Rgb kCrimson{138, 18, 34};
constexpr Rgb kCrimsonLight{178, 42, 58};
constexpr Rgb kGold{222, 178, 82};
constexpr Rgb kNavy{24, 30, 62};
constexpr float kLatticeStep = 13;

// Distance to the nearest line of a lattice of diagonal lines.
float latticeDistance(Vec p) {
  const float u = (p.x + p.y) / kLatticeStep, v = (p.x - p.y) / kLatticeStep;
  const float du = std::abs(u - std::round(u)), dv = std::abs(v - std::round(v));
  return std::min(du, dv) * kLatticeStep / std::sqrt(2.f);
}

// A dot where the diagonal lines cross.
float crossingDistance(Vec p) {
  const float u = (p.x + p.y) / kLatticeStep, v = (p.x - p.y) / kLatticeStep;
  const Vec nearest{(std::round(u) + std::round(v)) * kLatticeStep / 2,
                    (std::round(u) - std::round(v)) * kLatticeStep / 2};
  return length(p - nearest) - 1.3f;
}

void paintField(Canvas& back) {
  const Mask field = cardOutline(kCardWidth, kCardHeight, 6, 5);
  back.paint(field, 0, 0, [](int x, int y) {
    const float dx = (x - kCardWidth / 2.f) / kCardWidth, dy = (y - kCardHeight / 2.f) / kCardHeight;
    return mix(kCrimsonLight, kCrimson, std::min(1.f, std::sqrt(dx * dx + dy * dy) * 1.6f));
  });
  const Mask lines = Mask::fromShape(kCardWidth, kCardHeight, [](Vec p) { return latticeDistance(p) - 0.6f; });
  const Mask dots = Mask::fromShape(kCardWidth, kCardHeight, crossingDistance);
  const Mask inside = cardOutline(kCardWidth, kCardHeight, 9, 4);
  Mask pattern(kCardWidth, kCardHeight);
  for (int y = 0; y < kCardHeight; ++y)
    for (int x = 0; x < kCardWidth; ++x) pattern.at(x, y) = lines.at(x, y) * inside.at(x, y);
  back.paint(pattern, 0, 0, Rgb{204, 70, 84}, 0.55f);
  Mask gems(kCardWidth, kCardHeight);
  for (int y = 0; y < kCardHeight; ++y)
    for (int x = 0; x < kCardWidth; ++x) gems.at(x, y) = dots.at(x, y) * inside.at(x, y);
  back.paint(gems, 0, 0, kGold, 0.85f);
  back.paint(cardLine(kCardWidth, kCardHeight, 9, 4, 1.2f), 0, 0, kGold);
}

void paintMedallion(Canvas& back, FontBook& fonts) {
  const Vec centre{kCardWidth / 2.f, kCardHeight / 2.f};
  auto ellipse = [centre](Vec p, float rx, float ry) {
    const Vec q{(p.x - centre.x) / rx, (p.y - centre.y) / ry};
    return (length(q) - 1) * std::min(rx, ry);
  };
  back.paint(Mask::fromShape(kCardWidth, kCardHeight, [&](Vec p) { return ellipse(p, 40, 30); }).blurred(2), 1, 2,
             Rgb{40, 0, 8}, 0.6f);
  back.paint(Mask::fromShape(kCardWidth, kCardHeight, [&](Vec p) { return ellipse(p, 39, 29); }), 0, 0, kGold);
  back.paint(Mask::fromShape(kCardWidth, kCardHeight, [&](Vec p) { return ellipse(p, 36, 26); }), 0, 0, [](int, int y) {
    return mix(Rgb{44, 52, 98}, kNavy, (y - 34) / 52.f);
  });
  back.paint(Mask::fromShape(kCardWidth, kCardHeight, [&](Vec p) { return std::abs(ellipse(p, 32, 22)) - 0.5f; }), 0, 0,
             kGold, 0.7f);

  const Mask letter = fonts.text("DejaVu Serif:bold:italic", 40, "Z").padded(4);
  const Rect ink = letter.bounds();
  const int x = static_cast<int>(std::lround(centre.x - ink.x - ink.w / 2.f));
  const int y = static_cast<int>(std::lround(centre.y - ink.y - ink.h / 2.f));
  back.paint(letter.blurred(1), x + 1, y + 2, Rgb{0, 0, 0}, 0.6f);
  back.paint(letter, x, y, [y, ink](int, int py) {
    return mix(Rgb{255, 232, 150}, Rgb{200, 140, 40},
               std::clamp((py - y - ink.y) / static_cast<float>(ink.h), 0.f, 1.f));
  });
}

}  // namespace

Canvas paintCardBack(FontBook& fonts) {
  Canvas back(kCardWidth, kCardHeight, kFeltCorner);
  back.paint(cardOutline(kCardWidth, kCardHeight, 0, 8), 0, 0, kIvory);
  back.paint(cardLine(kCardWidth, kCardHeight, 2.5f, 6.5f, 1), 0, 0, Rgb{200, 184, 150});
  paintField(back);
  paintMedallion(back, fonts);
  return back;
}

}  // namespace art
