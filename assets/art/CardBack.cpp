/*
 * Builds the card back in layers, each over the one before: ivory card on the felt colour, border
 * line, crimson field with its lattice, then the oval medallion with its letter. Lengths are
 * written for scale 1 and multiplied by the scale, so the design keeps its proportions.
 */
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

// Distance to the nearest line of a lattice of diagonal lines `step` apart.
float latticeDistance(Vec p, float step) {
  // Whole values of u and v are lines; one step in u is only step / sqrt(2) across them. With step
  // 13, (5, 0) gives du = 0.385 and a distance of 3.54.
  const float u = (p.x + p.y) / step, v = (p.x - p.y) / step;
  const float du = std::abs(u - std::round(u)), dv = std::abs(v - std::round(v));
  return std::min(du, dv) * step / std::sqrt(2.f);
}

// A dot where the diagonal lines cross.
float crossingDistance(Vec p, float step, float radius) {
  const float u = (p.x + p.y) / step, v = (p.x - p.y) / step;
  // Solves x + y and x - y for the rounded line numbers: with step 13, (12, 1) rounds to 1 and 1,
  // so the crossing is (13, 0).
  const Vec nearest{(std::round(u) + std::round(v)) * step / 2, (std::round(u) - std::round(v)) * step / 2};
  return length(p - nearest) - radius;
}

void paintField(Canvas& back, int s) {
  const int w = back.width(), h = back.height();
  const float step = kLatticeStep * s;
  const Mask field = cardOutline(w, h, 6.f * s, 5.f * s);
  back.paint(field, 0, 0, [w, h](int x, int y) {
    // Offsets are fractions of the width and height, which makes the glow oval; the picture's
    // corners would reach 1.13 without the cap.
    const float dx = (x - w / 2.f) / w, dy = (y - h / 2.f) / h;
    return mix(kCrimsonLight, kCrimson, std::min(1.f, std::sqrt(dx * dx + dy * dy) * 1.6f));
  });
  const Mask lines = Mask::fromShape(w, h, [=](Vec p) { return latticeDistance(p, step) - 0.6f * s; });
  const Mask dots = Mask::fromShape(w, h, [=](Vec p) { return crossingDistance(p, step, 1.3f * s); });
  const Mask inside = cardOutline(w, h, 9.f * s, 4.f * s);
  Mask pattern(w, h);
  // Multiplying coverages clips the lattice but keeps its soft edges; the gold line painted last
  // follows the same cut.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) pattern.at(x, y) = lines.at(x, y) * inside.at(x, y);
  back.paint(pattern, 0, 0, Rgb{204, 70, 84}, 0.55f);
  Mask gems(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) gems.at(x, y) = dots.at(x, y) * inside.at(x, y);
  back.paint(gems, 0, 0, kGold, 0.85f);
  back.paint(cardLine(w, h, 9.f * s, 4.f * s, 1.2f * s), 0, 0, kGold);
}

void paintMedallion(Canvas& back, FontBook& fonts, int s) {
  const int w = back.width(), h = back.height();
  const Vec centre{w / 2.f, h / 2.f};
  auto ellipse = [centre, s](Vec p, float rx, float ry) {
    rx *= s;
    ry *= s;
    const Vec q{(p.x - centre.x) / rx, (p.y - centre.y) / ry};
    // Exact along the short axis, too small along the long one: 4 pixels past the end of a 40 x 30
    // oval gives 3. The thin ring is therefore thicker at its sides.
    return (length(q) - 1) * std::min(rx, ry);
  };
  back.paint(Mask::fromShape(w, h, [&](Vec p) { return ellipse(p, 40, 30); }).blurred(2 * s), s, 2 * s, Rgb{40, 0, 8},
             0.6f);
  back.paint(Mask::fromShape(w, h, [&](Vec p) { return ellipse(p, 39, 29); }), 0, 0, kGold);
  // The gradient spans the oval's own rows, 60 - 26 = 34 down through 52, so it must change with
  // the radius.
  back.paint(Mask::fromShape(w, h, [&](Vec p) { return ellipse(p, 36, 26); }), 0, 0, [s](int, int y) {
    return mix(Rgb{44, 52, 98}, kNavy, (y - 34 * s) / (52.f * s));
  });
  back.paint(Mask::fromShape(w, h, [&](Vec p) { return std::abs(ellipse(p, 32, 22)) - 0.5f * s; }), 0, 0, kGold, 0.7f);

  const Mask letter = fonts.text("DejaVu Serif:bold:italic", 40 * s, "Z").padded(4 * s);
  const Rect ink = letter.bounds();
  // Centres the ink rather than its padded mask, whose margins may differ.
  const int x = static_cast<int>(std::lround(centre.x - ink.x - ink.w / 2.f));
  const int y = static_cast<int>(std::lround(centre.y - ink.y - ink.h / 2.f));
  back.paint(letter.blurred(s), x + s, y + 2 * s, Rgb{0, 0, 0}, 0.6f);
  back.paint(letter, x, y, [y, ink](int, int py) {
    return mix(Rgb{255, 232, 150}, Rgb{200, 140, 40},
               std::clamp((py - y - ink.y) / static_cast<float>(ink.h), 0.f, 1.f));
  });
}

}  // namespace

Canvas paintCardBack(FontBook& fonts, int scale) {
  const int w = kCardWidth * scale, h = kCardHeight * scale;
  Canvas back(w, h, kFeltCorner);
  back.paint(cardOutline(w, h, 0, 8.f * scale), 0, 0, kIvory);
  back.paint(cardLine(w, h, 2.5f * scale, 6.5f * scale, 1.f * scale), 0, 0, Rgb{200, 184, 150});
  paintField(back, scale);
  paintMedallion(back, fonts, scale);
  return back;
}

}  // namespace art
