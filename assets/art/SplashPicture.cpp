/*
 * Paints the splash from back to front on one canvas: night backdrop, thin gold frame, then three
 * lines of lettering. Everything is centred on the part that shows, so at scale 1 the middle is
 * (146, 73), not the canvas's own (150, 90).
 */
#include "assets/art/SplashPicture.h"

#include <cmath>

#include "assets/art/Backdrop.h"
#include "assets/art/GoldLettering.h"

namespace art {

Canvas paintSplash(FontBook& fonts, int scale) {
  const int s = scale;
  const Rect shown = kSplashShown * s;
  const Vec middle{shown.w / 2.f, shown.h / 2.f};
  Canvas splash(300 * s, 180 * s);
  splash.fill(nightBackdrop(Vec{middle.x, 58.f * s}, 240.f * s, s));
  // abs() turns the distance to the box into distance from its outline, so taking off 0.7 leaves a
  // ring 1.4 wide at scale 1.
  const Mask frame = Mask::fromShape(splash.width(), splash.height(), [=](Vec p) {
    return std::abs(sdf::roundedBox(p, middle, Vec{middle.x - 5 * s, middle.y - 5 * s}, 8.f * s)) - 0.7f * s;
  });
  splash.paint(frame, 0, 0, Rgb{214, 174, 88});

  Lettering name;
  name.pixels = 50;
  name.scale = s;
  const Rect ink = paintLettering(splash, fonts, "Zandrevo", Vec{middle.x, 56.f * s}, name);
  Lettering suits;
  suits.font = "DejaVu Sans";
  suits.pixels = 13;
  suits.glowStrength = 0;
  suits.scale = s;
  paintLettering(splash, fonts, "\u2660  \u2665  \u2666  \u2663",
                 Vec{middle.x, static_cast<float>(ink.bottom() + 14 * s)}, suits);
  Lettering loading;
  loading.font = "DejaVu Sans";
  loading.pixels = 13;
  loading.top = Rgb{228, 222, 250};
  loading.bottom = Rgb{184, 176, 228};
  loading.rim = Rgb{16, 12, 36};
  loading.glowStrength = 0;
  loading.scale = s;
  paintLettering(splash, fonts, "Loading...", Vec{middle.x, 118.f * s}, loading);
  return splash;
}

}  // namespace art
