/*
 * Builds coverage masks from signed distances and composites them in order onto a transparent
 * float canvas, which becomes bytes once at the end. Shapes are measured in design units: a pixel
 * position is divided by the unit on the way in, and the distance is multiplied back to pixels on
 * the way out. Paint order is stacking order, so the whole back card comes before the face card's
 * shadow.
 */
#include "assets/icons/DesktopIcon.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "assets/art/Mask.h"
#include "assets/art/Rgb.h"

namespace art {
namespace {

constexpr float kDegree = std::numbers::pi_v<float> / 180;

// Straight-alpha layers painted one over the other.
class RgbaCanvas {
 public:
  explicit RgbaCanvas(int size) : size_(size), colour_(static_cast<std::size_t>(size) * size), alpha_(colour_.size()) {}

  template <typename ColourAt>
  void paint(const Mask& mask, ColourAt colourAt, float opacity = 1.f) {
    for (int y = 0; y < size_; ++y)
      for (int x = 0; x < size_; ++x) {
        const float a = mask.at(x, y) * opacity;
        // Skipping empty coverage also keeps the divisor below above zero on pixels that are still
        // transparent.
        if (a <= 0) continue;
        const std::size_t i = static_cast<std::size_t>(y) * size_ + x;
        const float below = alpha_[i] * (1 - a);
        const float out = a + below;
        // Stored colour is not premultiplied, so the blend is divided by the new alpha. Painting
        // 0.5 over alpha 0.5 gives below 0.25 and out 0.75: two thirds new colour, one third old.
        colour_[i] = (colourAt(x, y) * a + colour_[i] * below) * (1 / out);
        alpha_[i] = out;
      }
  }
  void paint(const Mask& mask, Rgb colour, float opacity = 1.f) {
    paint(
        mask, [colour](int, int) { return colour; }, opacity);
  }

  RgbaPicture picture() const {
    RgbaPicture p{size_, size_, {}};
    p.rgba.reserve(colour_.size() * 4);
    // Colours already run to 255 while alpha runs to 1, so only alpha is scaled here.
    for (std::size_t i = 0; i < colour_.size(); ++i)
      p.rgba.insert(p.rgba.end(),
                    {toByte(colour_[i].r), toByte(colour_[i].g), toByte(colour_[i].b), toByte(alpha_[i] * 255)});
    return p;
  }

 private:
  int size_;
  std::vector<Rgb> colour_;
  std::vector<float> alpha_;
};

// The icon is laid out on a 32-unit square; `unit` is pixels per unit at the size drawn.
struct Layout {
  float unit;
  Vec at(Vec designPoint) const { return designPoint * unit; }
};

// A card of half-size `half` turned by `degrees` about `centre`, shrunk by `inset` units.
Mask card(int size, const Layout& l, Vec centre, Vec half, float degrees, float inset) {
  return Mask::fromShape(size, size, [=](Vec p) {
    // Turning the point back by the card's angle lets the box be measured upright.
    const Vec local = rotated(p * (1 / l.unit) - centre, -degrees * kDegree);
    // The corner radius shrinks with the inset but stops at 0.6: inset 1.6 gives 1.44, while 3.4
    // would give 0.36 and gets 0.6. A negative inset enlarges the card, as the shadows do.
    return sdf::roundedBox(local, Vec{}, half - Vec{inset, inset}, std::max(0.6f, 2.4f - inset * 0.6f)) * l.unit;
  });
}

// A heart from two circles and a point below, upright, `width` units wide, turned with its card.
Mask heart(int size, const Layout& l, Vec centre, float width, float degrees) {
  const float r = width / 4;
  return Mask::fromShape(size, size, [=](Vec p) {
    const Vec q = rotated(p * (1 / l.unit) - centre, -degrees * kDegree);
    const float lobes =
        std::min(sdf::circle(q, Vec{-r, -r * 0.4f}, r * 1.05f), sdf::circle(q, Vec{r, -r * 0.4f}, r * 1.05f));
    // y grows downward, so the positive y is the point. For width 10, r is 2.5 and the triangle
    // runs from y = -0.25 to 5.75, overlapping the circles so that the union has no gap.
    const Vec tip[] = {{-2 * r, -r * 0.1f}, {2 * r, -r * 0.1f}, {0, r * 2.3f}};
    return std::min(lobes, sdf::polygon(q, tip)) * l.unit;
  });
}

}  // namespace

RgbaPicture paintDesktopIcon(int size) {
  const Layout l{size / 32.f};
  RgbaCanvas icon(size);
  const Vec half{8, 11.5f};
  const Vec backAt{11.5f, 15.5f}, faceAt{20.5f, 16.5f};
  const float backTurn = -15, faceTurn = 11;
  // The shadow's drop is at least 0.8 pixels, converted back to units. At size 16 a unit is half a
  // pixel, so 0.6 pixels is raised to 0.8, or 1.6 units.
  const float shadow = std::max(0.8f, 1.2f * l.unit) / l.unit;
  const Vec drop{shadow * 0.6f, shadow};

  icon.paint(card(size, l, backAt + drop, half, backTurn, -0.3f).blurred(std::max(1, size / 48)), Rgb{0, 0, 0}, 0.45f);
  icon.paint(card(size, l, backAt, half, backTurn, 0), Rgb{230, 190, 96});
  // The gradient follows pixel rows, not the turned card. Its span is the back card's upright
  // height, units 4 to 27; corners beyond it are clamped.
  const float topY = (backAt.y - half.y) * l.unit, spanY = 2 * half.y * l.unit;
  icon.paint(card(size, l, backAt, half, backTurn, 1.6f), [=](int, int y) {
    return mix(Rgb{178, 28, 46}, Rgb{110, 14, 30}, std::clamp((y - topY) / spanY, 0.f, 1.f));
  });
  // The next card, 0.5 units further in, covers all but a thin gold ring. That ring is 0.75 pixels
  // wide at size 48 and would be thinner below it.
  if (size >= 48) icon.paint(card(size, l, backAt, half, backTurn, 3.4f), Rgb{230, 190, 96}, 0.55f);
  if (size >= 48) icon.paint(card(size, l, backAt, half, backTurn, 3.9f), Rgb{150, 20, 38});

  icon.paint(card(size, l, faceAt + drop, half, faceTurn, -0.3f).blurred(std::max(1, size / 48)), Rgb{0, 0, 0}, 0.5f);
  icon.paint(card(size, l, faceAt, half, faceTurn, 0), Rgb{120, 104, 80});
  // The border is at least one pixel wide: 2 units at size 16, but 0.5 units, or 4 pixels, at 256.
  icon.paint(card(size, l, faceAt, half, faceTurn, std::max(0.5f, 1 / l.unit)), [=](int, int y) {
    return mix(Rgb{255, 251, 240}, Rgb{232, 222, 200}, std::clamp((y - topY) / spanY, 0.f, 1.f));
  });
  icon.paint(heart(size, l, faceAt + Vec{0, -0.6f}, 10, faceTurn), Rgb{210, 26, 44});
  if (size >= 64) {
    const Vec shine = faceAt + rotated(Vec{-2.6f, -2.6f}, faceTurn * kDegree);
    const Mask gloss =
        Mask::fromShape(size, size, [=](Vec p) { return sdf::circle(p * (1 / l.unit), shine, 0.9f) * l.unit; });
    icon.paint(gloss.blurred(std::max(1, size / 64)), Rgb{255, 190, 196}, 0.7f);
  }
  return icon.picture();
}

}  // namespace art
