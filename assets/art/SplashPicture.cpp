#include "assets/art/SplashPicture.h"

#include <cmath>

#include "assets/art/Backdrop.h"
#include "assets/art/GoldLettering.h"

namespace art {

Canvas paintSplash(FontBook& fonts) {
  const Rect shown = kSplashShown;
  const Vec middle{shown.w / 2.f, shown.h / 2.f};
  Canvas splash(300, 180);
  splash.fill(nightBackdrop(Vec{middle.x, 58}, 240));
  const Mask frame = Mask::fromShape(splash.width(), splash.height(), [=](Vec p) {
    return std::abs(sdf::roundedBox(p, middle, Vec{middle.x - 5, middle.y - 5}, 8)) - 0.7f;
  });
  splash.paint(frame, 0, 0, Rgb{214, 174, 88});

  Lettering name;
  name.pixels = 50;
  const Rect ink = paintLettering(splash, fonts, "Zandrevo", Vec{middle.x, 56}, name);
  Lettering suits;
  suits.font = "DejaVu Sans";
  suits.pixels = 13;
  suits.glowStrength = 0;
  paintLettering(splash, fonts, "\u2660  \u2665  \u2666  \u2663", Vec{middle.x, static_cast<float>(ink.bottom() + 14)},
                 suits);
  Lettering loading;
  loading.font = "DejaVu Sans";
  loading.pixels = 13;
  loading.top = Rgb{228, 222, 250};
  loading.bottom = Rgb{184, 176, 228};
  loading.rim = Rgb{16, 12, 36};
  loading.glowStrength = 0;
  paintLettering(splash, fonts, "Loading...", Vec{middle.x, 118}, loading);
  return splash;
}

}  // namespace art
