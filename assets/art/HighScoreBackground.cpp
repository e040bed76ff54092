#include "assets/art/HighScoreBackground.h"

#include <cmath>

#include "assets/art/Backdrop.h"
#include "assets/art/GoldLettering.h"

namespace art {
namespace {

constexpr int kWidth = 530;
constexpr int kHeight = 283;
constexpr Rgb kGold{214, 174, 88};

Mask roundedLine(Rect r, float radius, float thickness) {
  const Vec centre{r.x + r.w / 2.f, r.y + r.h / 2.f};
  const Vec half{r.w / 2.f, r.h / 2.f};
  return Mask::fromShape(kWidth, kHeight,
                         [=](Vec p) { return std::abs(sdf::roundedBox(p, centre, half, radius)) - thickness / 2; });
}

void paintFrames(Canvas& panel) {
  panel.paint(roundedLine({4, 4, kWidth - 8, kHeight - 8}, 12, 2), 0, 0, kGold);
  panel.paint(roundedLine({9, 9, kWidth - 18, kHeight - 18}, 8, 1), 0, 0, kGold, 0.5f);
  const Rect list = kHighScoreList;
  const Rect around{list.x - 5, list.y - 5, list.w + 10, list.h + 10};
  panel.paint(roundedLine(around, 5, 6).blurred(3), 0, 2, Rgb{0, 0, 0}, 0.8f);
  panel.paint(roundedLine(around, 5, 1.6f), 0, 0, kGold);
  panel.paint(roundedLine({around.x - 4, around.y - 4, around.w + 8, around.h + 8}, 8, 1), 0, 0, kGold, 0.35f);
}

// A fading rule between the list and the name prompt.
void paintRule(Canvas& panel, int y) {
  for (int x = 30; x < kWidth - 30; ++x) {
    const float t = std::sin((x - 30) / static_cast<float>(kWidth - 60) * 3.14159f);
    panel.blend(x, y, kGold, 0.6f * t * t);
  }
}

void paintEmblems(Canvas& panel, FontBook& fonts) {
  Lettering crown;
  crown.font = "DejaVu Sans:bold";
  crown.pixels = 44;
  crown.glowStrength = 0.25f;
  const float middle = kHighScoreList.y + kHighScoreList.h / 2.f;
  paintLettering(panel, fonts, "\u265B", Vec{53, middle}, crown);
  paintLettering(panel, fonts, "\u265B", Vec{kWidth - 53.f, middle}, crown);
  crown.pixels = 18;
  for (float dx : {-112.f, 112.f}) paintLettering(panel, fonts, "\u2605", Vec{kWidth / 2.f + dx, 30}, crown);
}

}  // namespace

Canvas paintHighScoreBackground(FontBook& fonts) {
  Canvas panel(kWidth, kHeight);
  panel.fill(nightBackdrop(Vec{kWidth / 2.f, 110}, 420));
  paintFrames(panel);
  Lettering heading;
  heading.pixels = 27;
  paintLettering(panel, fonts, "High Scores", Vec{kWidth / 2.f, 30}, heading);
  paintEmblems(panel, fonts);
  paintRule(panel, 224);
  return panel;
}

}  // namespace art
