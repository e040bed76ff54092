#include "assets/art/ButtonPictures.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "assets/art/GoldLettering.h"

namespace art {
namespace {

struct ButtonLook {
  Rgb ground;  // what the button is seen against
  int textPixels;
  int scale;
};

// A bronze button with a gold rim and bright lettering; returns the coverage of its face.
Mask paintButton(Canvas& canvas, FontBook& fonts, const std::string& text, const ButtonLook& look) {
  const int w = canvas.width(), h = canvas.height(), s = look.scale;
  const Vec centre{w / 2.f, h / 2.f};
  const Vec half{w / 2.f - s, h / 2.f - s};
  const Mask face = Mask::fromShape(w, h, [=](Vec p) { return sdf::roundedBox(p, centre, half, 7.f * s); });
  const Mask rim = Mask::fromShape(w, h, [=](Vec p) {
    return std::abs(sdf::roundedBox(p, centre, half - Vec{0.8f, 0.8f} * s, 6.2f * s)) - 0.8f * s;
  });
  const Mask sheen = Mask::fromShape(w, h, [=](Vec p) {
    return sdf::roundedBox(p, Vec{centre.x, centre.y - h / 4.f}, Vec{half.x - 3 * s, h / 4.f - 2 * s}, 5.f * s);
  });
  canvas.fill([&](int, int) { return look.ground; });
  canvas.paint(face, 0, 0, [h](int, int y) {
    return mix(Rgb{132, 84, 26}, Rgb{52, 28, 10}, static_cast<float>(y) / h);
  });
  canvas.paint(sheen, 0, 0, Rgb{255, 230, 170}, 0.16f);
  canvas.paint(rim, 0, 0, Rgb{240, 196, 100});
  Lettering letters;
  letters.font = "Liberation Sans:bold";
  letters.pixels = look.textPixels;
  letters.top = Rgb{255, 250, 220};
  letters.bottom = Rgb{255, 206, 90};
  letters.rim = Rgb{50, 24, 0};
  letters.glowStrength = 0;
  letters.scale = s;
  paintLettering(canvas, fonts, text, centre, letters);
  return face;
}

}  // namespace

Canvas paintMenuButton(FontBook& fonts, int scale) {
  // The picture lies 928 px into the 1000 px board, so only its left 72 px show: the button is
  // drawn there, and the rest is the transparent colour. Edges are blended against the felt.
  const int shown = 72 * scale;
  Canvas drawn(shown, 33 * scale);
  const Mask face = paintButton(drawn, fonts, "Menu", ButtonLook{Rgb{12, 40, 27}, 16, scale});
  Canvas button(81 * scale, 33 * scale);
  for (int y = 0; y < button.height(); ++y)
    for (int x = 0; x < button.width(); ++x)
      button.at(x, y) = x < shown && face.at(x, y) >= 0.25f ? drawn.at(x, y) : kMenuButtonKey;
  return button;
}

Canvas paintOkButton(FontBook& fonts, int scale) {
  Canvas button(67 * scale, 28 * scale);
  paintButton(button, fonts, "OK", ButtonLook{Rgb{0, 0, 0}, 16, scale});
  return button;
}

}  // namespace art
