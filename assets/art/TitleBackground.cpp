#include "assets/art/TitleBackground.h"

#include <array>
#include <cmath>
#include <numbers>

#include "assets/art/Backdrop.h"
#include "assets/art/CardStock.h"
#include "assets/art/GoldLettering.h"

namespace art {
namespace {

constexpr int kWidth = 1000;
constexpr int kHeight = 533;
constexpr float kDegree = std::numbers::pi_v<float> / 180;

// A faint wallpaper of the four suits.
void paintSuitPattern(Canvas& title, FontBook& fonts) {
  static constexpr std::array<char32_t, 4> kSuits{U'\u2660', U'\u2665', U'\u2666', U'\u2663'};
  for (int row = 0; row < 12; ++row)
    for (int col = 0; col < 22; ++col) {
      const Mask suit = fonts.glyph("DejaVu Sans", 20, kSuits[(row + col) % 4]);
      const int x = col * 48 + (row % 2) * 24 - 10, y = row * 48 - 12;
      title.paint(suit, x, y, Rgb{150, 130, 220}, 0.05f);
    }
}

// A fan of cards held up from below the picture's edge.
void paintCardFan(Canvas& title, const Canvas& cardBack, const std::vector<Canvas>& faces) {
  const Mask shape = cardOutline(kCardWidth, kCardHeight, 0, 8);
  const Vec pivot{330, 720};
  const std::array<const Canvas*, 5> hand{&cardBack, &faces[1], &faces[0], &faces[2], &cardBack};
  for (std::size_t i = 0; i < hand.size(); ++i) {
    const float angle = (static_cast<float>(i) - 2) * 13 * kDegree;
    const Vec centre = pivot + rotated(Vec{0, -360}, angle);
    Canvas shadow(kCardWidth, kCardHeight, Rgb{0, 0, 0});
    title.drawRotated(shadow, shape.blurred(3), centre + Vec{5, 7}, angle - 90 * kDegree, 1.05f);
    title.drawRotated(*hand[i], shape, centre, angle - 90 * kDegree, 1.05f);
  }
}

// A soft light around the frame of the title picture, which the game draws in white.
void paintStage(Canvas& title) {
  const Rect f = kTitlePictureFrame;
  const Vec centre{f.x + f.w / 2.f, f.y + f.h / 2.f};
  const Mask glow = Mask::fromShape(kWidth, kHeight, [=](Vec p) {
                      return sdf::roundedBox(p, centre, Vec{f.w / 2.f + 10, f.h / 2.f + 10}, 14);
                    }).blurred(12);
  title.paint(glow, 0, 0, Rgb{150, 130, 255}, 0.35f);
  const Mask shadow = Mask::fromShape(kWidth, kHeight, [=](Vec p) {
                        return sdf::roundedBox(p, centre + Vec{4, 6}, Vec{f.w / 2.f, f.h / 2.f}, 2);
                      }).blurred(4);
  title.paint(shadow, 0, 0, Rgb{0, 0, 0}, 0.7f);
  const Mask plate = Mask::fromShape(kWidth, kHeight, [=](Vec p) {
    return sdf::roundedBox(p, centre, Vec{f.w / 2.f + 3, f.h / 2.f + 3}, 3);
  });
  title.paint(plate, 0, 0, Rgb{16, 14, 34});
}

// A found pair lying on the table beside a card still face down.
void paintFoundPair(Canvas& title, const Canvas& cardBack, const std::vector<Canvas>& faces) {
  const Mask shape = cardOutline(kCardWidth, kCardHeight, 0, 8);
  struct Lying {
    const Canvas* card;
    Vec centre;
    float degrees;
  };
  const std::array<Lying, 3> cards{
      {{&cardBack, {760, 448}, -9}, {&faces[11], {858, 402}, 7}, {&faces[11], {900, 478}, -4}}};
  const Canvas shadow(kCardWidth, kCardHeight, Rgb{0, 0, 0});
  for (const Lying& c : cards) {
    title.drawRotated(shadow, shape.blurred(3), c.centre + Vec{4, 6}, c.degrees * kDegree, 0.62f);
    title.drawRotated(*c.card, shape, c.centre, c.degrees * kDegree, 0.62f);
  }
}

}  // namespace

Canvas paintTitleBackground(FontBook& fonts, const Canvas& cardBack, const std::vector<Canvas>& faces) {
  Canvas title(kWidth, kHeight);
  title.fill(nightBackdrop(Vec{340, 150}, 760));
  paintSuitPattern(title, fonts);
  paintStage(title);
  Lettering name;
  name.pixels = 118;
  const Rect ink = paintLettering(title, fonts, "Zandrevo", Vec{340, 128}, name);
  Lettering tagline;
  tagline.font = "DejaVu Serif:italic";
  tagline.pixels = 25;
  tagline.top = Rgb{236, 228, 255};
  tagline.bottom = Rgb{190, 176, 236};
  tagline.rim = Rgb{20, 14, 40};
  tagline.glowStrength = 0;
  paintLettering(title, fonts, "the memory card game", Vec{340, static_cast<float>(ink.bottom() + 34)}, tagline);
  tagline.pixels = 17;
  const Rect f = kTitlePictureFrame;
  paintLettering(title, fonts, "Remember where each face lies",
                 Vec{f.x + f.w / 2.f, static_cast<float>(f.bottom() + 30)}, tagline);
  paintCardFan(title, cardBack, faces);
  paintFoundPair(title, cardBack, faces);
  return title;
}

}  // namespace art
