/*
 * Paints a shaded ground, a back card and a face card with a heart, each card over its own offset
 * shadow, then reduces the finished picture to a fixed set of colours. Shapes are given in 1x
 * pixels and scaled as their masks are made.
 */
#include "assets/art/IconPicture.h"

#include <array>
#include <cmath>
#include <limits>
#include <numbers>

namespace art {
namespace {

constexpr int kSize = 32;
constexpr float kDegree = std::numbers::pi_v<float> / 180;

constexpr std::array<Rgb, 16> kIconColours{{
    {8, 10, 24},
    {24, 30, 62},
    {48, 56, 104},
    {90, 96, 150},
    {60, 8, 16},
    {138, 18, 34},
    {196, 50, 66},
    {212, 28, 46},
    {120, 86, 30},
    {222, 178, 82},
    {255, 230, 150},
    {150, 140, 120},
    {206, 198, 178},
    {244, 236, 214},
    {255, 255, 255},
    {110, 30, 40},
}};

Rgb nearestIconColour(Rgb c) {
  Rgb best{};
  float bestDistance = std::numeric_limits<float>::max();
  for (Rgb p : kIconColours) {
    // Squared distance is enough, since only the order matters; on a tie the earlier colour stays.
    const float d = (p.r - c.r) * (p.r - c.r) + (p.g - c.g) * (p.g - c.g) + (p.b - c.b) * (p.b - c.b);
    if (d < bestDistance) {
      bestDistance = d;
      best = p;
    }
  }
  return best;
}

// An upright card of `half` size turned by `degrees` about `centre`, inset by `inset`; all in 1x
// pixels, on an icon drawn `s` times larger.
Mask card(Vec centre, Vec half, float degrees, float inset, int s) {
  centre = centre * s;
  half = half * s;
  // The corner tightens as the card is inset, from 2.5 to 1.75 for an inset of 1.5. `inset` must
  // still be in 1x pixels here, because the whole radius is scaled at once.
  const float radius = (2.5f - inset / 2) * s;
  inset *= s;
  return Mask::fromShape(kSize * s, kSize * s, [=](Vec p) {
    // The point is turned back instead of the card being turned forward, so an upright box can be
    // measured.
    const Vec local = rotated(p - centre, -degrees * kDegree);
    return sdf::roundedBox(local, Vec{}, half - Vec{inset, inset}, radius);
  });
}

}  // namespace

Canvas paintIcon(FontBook& fonts, int scale) {
  const int s = scale, size = kSize * s;
  Canvas icon(size, size);
  icon.fill([s](int x, int y) {
    // The centre falls between pixels: at scale 1 it is 15.5, the middle of 0 to 31. The corners
    // are about 21.9 away, so the shade is almost at its darkest there.
    const float middle = 16.f * s - 0.5f;
    const float d = length(Vec{x - middle, y - middle}) / (22.f * s);
    return mix(Rgb{48, 56, 104}, Rgb{8, 10, 24}, std::min(1.f, d));
  });
  const Vec half{7.5f, 11};
  const Vec backAt{11, 15}, faceAt{20.5f, 17};
  icon.paint(card(backAt + Vec{1, 1}, half, -16, 0, s), 0, 0, Rgb{0, 0, 0}, 0.6f);
  icon.paint(card(backAt, half, -16, 0, s), 0, 0, Rgb{222, 178, 82});
  icon.paint(card(backAt, half, -16, 1.5f, s), 0, 0, Rgb{138, 18, 34});
  icon.paint(card(faceAt + Vec{1, 1}, half, 12, 0, s), 0, 0, Rgb{0, 0, 0}, 0.6f);
  icon.paint(card(faceAt, half, 12, 0, s), 0, 0, Rgb{244, 236, 214});
  const Mask heart = fonts.glyph("DejaVu Sans:bold", 15 * s, U'\u2665');
  const Rect ink = heart.bounds();
  icon.paint(heart, static_cast<int>(std::lround(faceAt.x * s - ink.x - ink.w / 2.f)),
             static_cast<int>(std::lround(faceAt.y * s - ink.y - ink.h / 2.f)), Rgb{212, 28, 46});
  // Must come last: soft edges, the gradient and the translucent shadows all produce colours
  // outside the set.
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) icon.at(x, y) = nearestIconColour(icon.at(x, y));
  return icon;
}

}  // namespace art
