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

// The cloth at picture pixel (x, y) of a board drawn `s` times larger.
Rgb felt(int x, int y, int s) {
  const float w = static_cast<float>(kWidth * s), h = static_cast<float>(kHeight * s);
  const float dx = (x - w / 2.f) / (w / 2.f), dy = (y - h / 2.f) / (h / 2.f);
  const float vignette = std::clamp(std::pow(dx * dx * 0.8f + dy * dy, 1.2f) * 0.75f, 0.f, 1.f);
  Rgb c = mix(kFeltCentre, kFeltEdge, vignette);
  // Cloudy unevenness of the cloth, then its fine nap.
  const float cloud = fractalNoise(x / (90.f * s), y / (90.f * s), 4, 11) - 0.5f;
  const float nap = valueNoise(x / (1.3f * s), y / (1.3f * s), 23) - 0.5f;
  const float fibre = valueNoise(x / (9.f * s), y / (1.1f * s), 37) - 0.5f;
  return c * (1 + cloud * 0.22f + nap * 0.10f + fibre * 0.06f);
}

// A thin gold inlay around the board, inset from the edge.
void paintInlay(Canvas& board, int s) {
  const int w = board.width(), h = board.height();
  const Vec centre{w / 2.f, h / 2.f};
  const Vec half{w / 2.f - 7 * s, h / 2.f - 7 * s};
  const Mask groove =
      Mask::fromShape(w, h, [=](Vec p) { return std::abs(sdf::roundedBox(p, centre, half, 10.f * s)) - 1.5f * s; });
  board.paint(groove, s, s, Rgb{0, 0, 0}, 0.35f);
  const Mask inlay =
      Mask::fromShape(w, h, [=](Vec p) { return std::abs(sdf::roundedBox(p, centre, half, 10.f * s)) - 0.6f * s; });
  board.paint(inlay, 0, 0, Rgb{196, 160, 84}, 0.45f);
}

}  // namespace

Canvas paintBoardBackground(int scale) {
  Canvas board(kWidth * scale, kHeight * scale);
  board.fill([scale](int x, int y) { return felt(x, y, scale); });
  paintInlay(board, scale);
  return board;
}

}  // namespace art
