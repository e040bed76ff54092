/*
 * Computes the icon's pixels from geometry. errorIcon walks the square row by row, pixelAt
 * averages a 4 by 4 grid of samples inside one pixel, and sample picks the colour of a single
 * point from its distance to the centre and to the two strokes. The result is a new image with one
 * frame at each call.
 */
#include "toolkit/ErrorIcon.h"

#include <algorithm>
#include <cmath>

namespace tk {
namespace {

struct Rgba {
  double r = 0, g = 0, b = 0, a = 0;  // colour weighted by coverage
};

constexpr double centre = errorIconSize / 2.0;
constexpr double discRadius = 14.5;
constexpr double rimWidth = 1.2;
constexpr double crossHalfWidth = 2.1;
constexpr double crossReach = 6.0;  // from the centre along each axis
constexpr int samplesPerSide = 4;

double distanceToSegment(double x, double y, double x0, double y0, double x1, double y1) {
  const double dx = x1 - x0, dy = y1 - y0;
  // Clamping keeps the nearest point on the segment, which gives the strokes round ends. The two
  // ends must differ, or this divides by zero.
  const double t = std::clamp(((x - x0) * dx + (y - y0) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
  return std::hypot(x - (x0 + t * dx), y - (y0 + t * dy));
}

bool onCross(double x, double y) {
  const double lo = centre - crossReach, hi = centre + crossReach;
  return distanceToSegment(x, y, lo, lo, hi, hi) <= crossHalfWidth ||
         distanceToSegment(x, y, hi, lo, lo, hi) <= crossHalfWidth;
}

// The colour at one point: the cross, the disc lit from the top left, its dark rim, or nothing.
Rgba sample(double x, double y) {
  const double r = std::hypot(x - centre, y - centre);
  if (r > discRadius) return {};
  if (onCross(x, y)) return {255, 255, 255, 1};
  if (r > discRadius - rimWidth) return {120, 0, 0, 1};
  // Half at the centre and more towards the top left: 8 pixels left and 8 up gives 0.5 + 16 / 58,
  // about 0.78, so red is near 220.
  const double light = std::clamp(0.5 - ((x - centre) + (y - centre)) / (4 * discRadius), 0.0, 1.0);
  return {150 + 90 * light, 10 + 50 * light, 10 + 40 * light, 1};
}

std::uint32_t pixelAt(int px, int py) {
  Rgba sum;
  for (int sy = 0; sy < samplesPerSide; ++sy)
    for (int sx = 0; sx < samplesPerSide; ++sx) {
      const Rgba s = sample(px + (sx + 0.5) / samplesPerSide, py + (sy + 0.5) / samplesPerSide);
      sum = {sum.r + s.r * s.a, sum.g + s.g * s.a, sum.b + s.b * s.a, sum.a + s.a};
    }
  if (sum.a == 0) return 0;
  // Divided by the coverage and not by 16, so that edge pixels keep their full colour: 4 rim
  // samples of 16 give red 480 / 4 = 120, with alpha 64.
  const auto channel = [&](double v) { return static_cast<std::uint32_t>(std::lround(v / sum.a)); };
  const auto alpha = static_cast<std::uint32_t>(std::lround(255 * sum.a / (samplesPerSide * samplesPerSide)));
  return alpha << 24 | channel(sum.r) << 16 | channel(sum.g) << 8 | channel(sum.b);
}

}  // namespace

ImageRef errorIcon() {
  auto image = std::make_shared<Image>();
  image->width = image->height = errorIconSize;
  std::vector<std::uint32_t> pixels;
  pixels.reserve(errorIconSize * errorIconSize);
  for (int y = 0; y < errorIconSize; ++y)
    for (int x = 0; x < errorIconSize; ++x) pixels.push_back(pixelAt(x, y));
  image->frames.emplace_back(std::move(pixels), 0);
  return image;
}

}  // namespace tk
