/*
 * Paints the panel from back to front: the backdrop fills the canvas, then come the frames,
 * heading, emblems and rule. Layout is written in 1x pixels and multiplied by the scale on the way
 * to the canvas, so both sizes share one set of numbers.
 */
#include "assets/art/HighScoreBackground.h"

#include <cmath>

#include "assets/art/Backdrop.h"
#include "assets/art/GoldLettering.h"

namespace art {
namespace {

constexpr int kWidth = 530;
constexpr int kHeight = 283;
constexpr Rgb kGold{214, 174, 88};

// A rounded outline along `r` (1x pixels) on a panel drawn `s` times larger.
Mask roundedLine(Rect r, float radius, float thickness, int s) {
  const Vec centre{(r.x + r.w / 2.f) * s, (r.y + r.h / 2.f) * s};
  const Vec half{r.w / 2.f * s, r.h / 2.f * s};
  radius *= s;
  thickness *= s;
  // Taking the absolute distance turns the filled box into a line centred on its edge: with a
  // thickness of 2, points up to 1 pixel inside or outside it are covered.
  return Mask::fromShape(kWidth * s, kHeight * s,
                         [=](Vec p) { return std::abs(sdf::roundedBox(p, centre, half, radius)) - thickness / 2; });
}

void paintFrames(Canvas& panel, int s) {
  panel.paint(roundedLine({4, 4, kWidth - 8, kHeight - 8}, 12, 2, s), 0, 0, kGold);
  panel.paint(roundedLine({9, 9, kWidth - 18, kHeight - 18}, 8, 1, s), 0, 0, kGold, 0.5f);
  const Rect list = kHighScoreList;
  const Rect around{list.x - 5, list.y - 5, list.w + 10, list.h + 10};
  // The blurred dark line goes down before the gold one, 2 pixels lower, so that it reads as the
  // frame's shadow.
  panel.paint(roundedLine(around, 5, 6, s).blurred(3 * s), 0, 2 * s, Rgb{0, 0, 0}, 0.8f);
  panel.paint(roundedLine(around, 5, 1.6f, s), 0, 0, kGold);
  panel.paint(roundedLine({around.x - 4, around.y - 4, around.w + 8, around.h + 8}, 8, 1, s), 0, 0, kGold, 0.35f);
}

// A fading rule between the list and the name prompt.
void paintRule(Canvas& panel, int y, int s) {
  for (int x = 30 * s; x < (kWidth - 30) * s; ++x) {
    // Half a sine wave, squared below: the rule is invisible at its ends, at half strength a
    // quarter of the way along and at its full 0.6 in the middle.
    const float t = std::sin((x - 30 * s) / static_cast<float>((kWidth - 60) * s) * 3.14159f);
    for (int dy = 0; dy < s; ++dy) panel.blend(x, y * s + dy, kGold, 0.6f * t * t);
  }
}

void paintEmblems(Canvas& panel, FontBook& fonts, int s) {
  Lettering crown;
  crown.font = "DejaVu Sans:bold";
  crown.pixels = 44;
  crown.glowStrength = 0.25f;
  crown.scale = s;
  const float middle = kHighScoreList.y + kHighScoreList.h / 2.f;
  paintLettering(panel, fonts, "\u265B", Vec{53, middle} * s, crown);
  paintLettering(panel, fonts, "\u265B", Vec{kWidth - 53.f, middle} * s, crown);
  // The same style is reused for the stars, so the size must change only after both large emblems
  // are painted.
  crown.pixels = 18;
  for (float dx : {-112.f, 112.f}) paintLettering(panel, fonts, "\u2605", Vec{kWidth / 2.f + dx, 30} * s, crown);
}

}  // namespace

Canvas paintHighScoreBackground(FontBook& fonts, int scale) {
  const int s = scale;
  Canvas panel(kWidth * s, kHeight * s);
  panel.fill(nightBackdrop(Vec{kWidth / 2.f, 110} * s, 420.f * s, s));
  paintFrames(panel, s);
  Lettering heading;
  heading.pixels = 27;
  heading.scale = s;
  paintLettering(panel, fonts, "High Scores", Vec{kWidth / 2.f, 30} * s, heading);
  paintEmblems(panel, fonts, s);
  paintRule(panel, 224, s);
  return panel;
}

}  // namespace art
