/*
 * Builds the title background from back to front on one canvas. The ground step fills the
 * backdrop, then adds the suit pattern, the stage and the lettering; the card step draws over that
 * canvas, so it has to come second. Positions are written in 1x pixels and multiplied by the
 * scale, which both steps and the card pictures must share. `faces` needs at least twelve entries,
 * because indices 0, 1, 2 and 11 are read.
 */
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
void paintSuitPattern(Canvas& title, FontBook& fonts, int s) {
  static constexpr std::array<char32_t, 4> kSuits{U'\u2660', U'\u2665', U'\u2666', U'\u2663'};
  std::array<Mask, 4> suits;
  for (std::size_t i = 0; i < suits.size(); ++i) suits[i] = fonts.glyph("DejaVu Sans", 20 * s, kSuits[i]);
  for (int row = 0; row < 12; ++row)
    for (int col = 0; col < 22; ++col) {
      // Odd rows shift by 24, half the column step, so the suits stagger. The grid starts off the
      // canvas at (-10, -12) to leave no bare margin.
      const int x = col * 48 + (row % 2) * 24 - 10, y = row * 48 - 12;
      title.paint(suits[(row + col) % 4], x * s, y * s, Rgb{150, 130, 220}, 0.05f);
    }
}

// A fan of cards held up from below the picture's edge.
void paintCardFan(Canvas& title, const Canvas& cardBack, const std::vector<Canvas>& faces, int s) {
  const int w = cardBack.width(), h = cardBack.height();
  const Mask shape = cardOutline(w, h, 0, 8.f * s);
  const Vec pivot = Vec{330, 720} * s;
  const std::array<const Canvas*, 5> hand{&cardBack, &faces[1], &faces[0], &faces[2], &cardBack};
  for (std::size_t i = 0; i < hand.size(); ++i) {
    // Five cards give -26, -13, 0, 13 and 26 degrees. Each centre swings 360 from the pivot below
    // the picture, so the middle card lands at (330, 360); the extra -90 turns the card pictures a
    // quarter round.
    const float angle = (static_cast<float>(i) - 2) * 13 * kDegree;
    const Vec centre = pivot + rotated(Vec{0, -360} * s, angle);
    Canvas shadow(w, h, Rgb{0, 0, 0});
    // Each shadow is drawn just before its own card, so it also falls on the cards already in the
    // fan.
    title.drawRotated(shadow, shape.blurred(3 * s), centre + Vec{5, 7} * s, angle - 90 * kDegree, 1.05f);
    title.drawRotated(*hand[i], shape, centre, angle - 90 * kDegree, 1.05f);
  }
}

// A soft light around the frame of the title picture, which the game draws in white.
void paintStage(Canvas& title, int s) {
  const int w = title.width(), h = title.height();
  const Rect f = kTitlePictureFrame * s;
  const Vec centre{f.x + f.w / 2.f, f.y + f.h / 2.f};
  const Mask glow = Mask::fromShape(w, h, [=](Vec p) {
                      return sdf::roundedBox(p, centre, Vec{f.w / 2.f + 10 * s, f.h / 2.f + 10 * s}, 14.f * s);
                    }).blurred(12 * s);
  title.paint(glow, 0, 0, Rgb{150, 130, 255}, 0.35f);
  const Mask shadow = Mask::fromShape(w, h, [=](Vec p) {
                        return sdf::roundedBox(p, centre + Vec{4, 6} * s, Vec{f.w / 2.f, f.h / 2.f}, 2.f * s);
                      }).blurred(4 * s);
  title.paint(shadow, 0, 0, Rgb{0, 0, 0}, 0.7f);
  // The plate goes on last, over the glow and shadow, and reaches 3 past the frame on each side:
  // 206 x 126 at scale 1.
  const Mask plate = Mask::fromShape(w, h, [=](Vec p) {
    return sdf::roundedBox(p, centre, Vec{f.w / 2.f + 3 * s, f.h / 2.f + 3 * s}, 3.f * s);
  });
  title.paint(plate, 0, 0, Rgb{16, 14, 34});
}

// A found pair lying on the table beside a card still face down.
void paintFoundPair(Canvas& title, const Canvas& cardBack, const std::vector<Canvas>& faces, int s) {
  const int w = cardBack.width(), h = cardBack.height();
  const Mask shape = cardOutline(w, h, 0, 8.f * s);
  struct Lying {
    const Canvas* card;
    Vec centre;
    float degrees;
  };
  // The same face appears twice to make the pair; the last card overlaps the one before it, so the
  // order matters.
  const std::array<Lying, 3> cards{
      {{&cardBack, {760, 448}, -9}, {&faces[11], {858, 402}, 7}, {&faces[11], {900, 478}, -4}}};
  const Canvas shadow(w, h, Rgb{0, 0, 0});
  for (const Lying& c : cards) {
    const Vec centre = c.centre * s;
    title.drawRotated(shadow, shape.blurred(3 * s), centre + Vec{4, 6} * s, c.degrees * kDegree, 0.62f);
    title.drawRotated(*c.card, shape, centre, c.degrees * kDegree, 0.62f);
  }
}

}  // namespace

Canvas paintTitleGround(FontBook& fonts, int scale) {
  const int s = scale;
  Canvas title(kWidth * s, kHeight * s);
  title.fill(nightBackdrop(Vec{340, 150} * s, 760.f * s, s));
  paintSuitPattern(title, fonts, s);
  paintStage(title, s);
  Lettering name;
  name.pixels = 118;
  name.scale = s;
  const Rect ink = paintLettering(title, fonts, "Zandrevo", Vec{340, 128} * s, name);
  Lettering tagline;
  tagline.scale = s;
  tagline.font = "DejaVu Serif:italic";
  tagline.pixels = 25;
  tagline.top = Rgb{236, 228, 255};
  tagline.bottom = Rgb{190, 176, 236};
  tagline.rim = Rgb{20, 14, 40};
  tagline.glowStrength = 0;
  // Placed from the bottom of the name's ink, so it follows if the name's size or font changes.
  paintLettering(title, fonts, "the memory card game", Vec{340.f * s, static_cast<float>(ink.bottom() + 34 * s)},
                 tagline);
  // The second line reuses the tagline's colours and font; only the size changes.
  tagline.pixels = 17;
  const Rect f = kTitlePictureFrame * s;
  paintLettering(title, fonts, "Remember where each face lies",
                 Vec{f.x + f.w / 2.f, static_cast<float>(f.bottom() + 30 * s)}, tagline);
  return title;
}

void paintTitleCards(Canvas& title, const Canvas& cardBack, const std::vector<Canvas>& faces, int scale) {
  paintCardFan(title, cardBack, faces, scale);
  paintFoundPair(title, cardBack, faces, scale);
}

Canvas paintTitleBackground(FontBook& fonts, const Canvas& cardBack, const std::vector<Canvas>& faces, int scale) {
  Canvas title = paintTitleGround(fonts, scale);
  paintTitleCards(title, cardBack, faces, scale);
  return title;
}

}  // namespace art
