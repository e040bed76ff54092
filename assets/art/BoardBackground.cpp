#include "assets/art/BoardBackground.h"

#include <algorithm>
#include <cmath>

#include "assets/art/CardStock.h"
#include "assets/art/ValueNoise.h"

namespace art {
namespace {

constexpr int kWidth = 1000;
constexpr int kHeight = 533;
constexpr Rgb kFeltCentre{24, 74, 50};
constexpr Rgb kFeltEdge{9, 34, 23};

Rgb felt(int x, int y) {
  const float dx = (x - kWidth / 2.f) / (kWidth / 2.f), dy = (y - kHeight / 2.f) / (kHeight / 2.f);
  const float vignette = std::clamp(std::pow(dx * dx * 0.8f + dy * dy, 1.2f) * 0.75f, 0.f, 1.f);
  Rgb c = mix(kFeltCentre, kFeltEdge, vignette);
  // Cloudy unevenness of the cloth, then its fine nap.
  const float cloud = fractalNoise(x / 90.f, y / 90.f, 4, 11) - 0.5f;
  const float nap = valueNoise(x / 1.3f, y / 1.3f, 23) - 0.5f;
  const float fibre = valueNoise(x / 9.f, y / 1.1f, 37) - 0.5f;
  return c * (1 + cloud * 0.22f + nap * 0.10f + fibre * 0.06f);
}

// A thin gold inlay around the board, inset from the edge.
void paintInlay(Canvas& board) {
  const Vec centre{kWidth / 2.f, kHeight / 2.f};
  const Mask groove = Mask::fromShape(kWidth, kHeight, [=](Vec p) {
    return std::abs(sdf::roundedBox(p, centre, Vec{kWidth / 2.f - 7, kHeight / 2.f - 7}, 10)) - 1.5f;
  });
  board.paint(groove, 1, 1, Rgb{0, 0, 0}, 0.35f);
  const Mask inlay = Mask::fromShape(kWidth, kHeight, [=](Vec p) {
    return std::abs(sdf::roundedBox(p, centre, Vec{kWidth / 2.f - 7, kHeight / 2.f - 7}, 10)) - 0.6f;
  });
  board.paint(inlay, 0, 0, Rgb{196, 160, 84}, 0.45f);
}

}  // namespace

Canvas paintBoardBackground() {
  Canvas board(kWidth, kHeight);
  board.fill(felt);
  paintInlay(board);
  return board;
}

}  // namespace art
