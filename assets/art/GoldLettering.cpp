/*
 * Builds display lettering from a single coverage mask, painted from back to front: an optional
 * blurred glow, a shadow shifted down and right, a widened rim and the gradient-filled letters.
 */
#include "assets/art/GoldLettering.h"

#include <algorithm>
#include <cmath>

namespace art {

Rect paintLettering(Canvas& canvas, FontBook& fonts, std::string_view text, Vec centre, const Lettering& style) {
  const int s = style.scale;
  // Room for the widened and blurred layers to spread beyond the ink; 48 pixels at scale 1 give a
  // margin of 8 and a blur of 3.
  const int margin = std::max(4, style.pixels / 6) * s;
  const Mask ink = fonts.text(style.font, style.pixels * s, text).padded(margin);
  const Rect b = ink.bounds();
  // The mask's empty border is subtracted, so the ink itself is centred, not its box.
  const int x = static_cast<int>(std::lround(centre.x - b.x - b.w / 2.f));
  const int y = static_cast<int>(std::lround(centre.y - b.y - b.h / 2.f));
  const int blur = std::max(1, style.pixels / 14) * s;
  if (style.glowStrength > 0)
    canvas.paint(ink.dilated(1.f * s).blurred(blur * 2), x, y, style.glow, style.glowStrength);
  canvas.paint(ink.blurred(blur), x + blur, y + blur + s, Rgb{0, 0, 0}, 0.55f);
  canvas.paint(ink.dilated(std::max(1.f, style.pixels / 40.f) * s), x, y, style.rim);
  const float top = static_cast<float>(y + b.y), span = static_cast<float>(std::max(b.h, 1));
  canvas.paint(ink, x, y, [&](int, int py) {
    const float t = std::clamp((py - top) / span, 0.f, 1.f);
    // A bright band just above the middle gives the metal its sheen.
    const float sheen = std::exp(-std::pow((t - 0.38f) / 0.12f, 2.f)) * 0.35f;
    return lighter(mix(style.top, style.bottom, t), sheen);
  });
  return {x + b.x, y + b.y, b.w, b.h};
}

}  // namespace art
