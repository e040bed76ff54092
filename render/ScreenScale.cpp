/*
 * Chooses a screen's scale factor and maps places and lengths by it in integers, widened to 64
 * bits before they are multiplied.
 */
#include "render/ScreenScale.h"

#include <numeric>
#include <stdexcept>

namespace render {
namespace {

// Division rounded towards minus infinity, for places left of or above the screen.
std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
  // The built-in division cuts towards zero: -7 / 2 gives -3, remainder -1, so one is taken off
  // for -4. This needs b > 0, which exactly() ensures.
  std::int64_t q = a / b;
  return (a % b != 0 && a < 0) ? q - 1 : q;
}
std::int64_t ceilDiv(std::int64_t a, std::int64_t b) { return -floorDiv(-a, b); }

}  // namespace

ScreenScale ScreenScale::exactly(std::int64_t numerator, std::int64_t denominator) {
  if (numerator <= 0 || denominator <= 0) throw std::invalid_argument("a scale factor must be positive");
  const std::int64_t g = std::gcd(numerator, denominator);
  return {numerator / g, denominator / g};
}

ScreenScale ScreenScale::forScreen(int width, int height) {
  if (width <= 0 || height <= 0) return {};
  // The smaller of W / 1024 and H / 768, compared without rounding.
  const bool widthDecides = std::int64_t{width} * designHeight <= std::int64_t{height} * designWidth;
  ScreenScale f = widthDecides ? exactly(width, designWidth) : exactly(height, designHeight);
  // f < 5/4 without division: a width of 1152 gives 9/8, and 36 < 40 counts as 1; 1280 gives 5/4,
  // and 20 < 20 fails, so it is kept.
  if (f.num_ >= f.den_ && f.num_ * 4 < f.den_ * 5) return {};
  return f;
}

// Rounded up to match toLogical(): at f = 3/2 design edge 1 falls on device pixel 2, the first
// that maps back to 1.
int ScreenScale::toDevice(int x) const { return static_cast<int>(ceilDiv(std::int64_t{x} * num_, den_)); }

int ScreenScale::toLogical(int d) const { return static_cast<int>(floorDiv(std::int64_t{d} * den_, num_)); }

int ScreenScale::logicalLength(int d) const { return static_cast<int>(ceilDiv(std::int64_t{d} * den_, num_)); }

int ScreenScale::deviceLength(int n) const { return static_cast<int>(ceilDiv(std::int64_t{n} * num_, den_)); }

int ScreenScale::lineWidth() const {
  const auto w = static_cast<int>((2 * num_ + den_) / (2 * den_));
  return w < 1 ? 1 : w;
}

int ScreenScale::rounded(int n) const {
  return static_cast<int>(floorDiv(2 * std::int64_t{n} * num_ + den_, 2 * den_));
}

}  // namespace render
