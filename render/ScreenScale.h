#pragma once
// How large the game shows on a screen: a scale factor f of the screen, kept as an exact
// fraction so that edges and clicks map the same way everywhere, and the window size the
// game lays out for at that factor. The screen's size alone decides: a scale the desktop sets
// (Xft.dpi, GDK_SCALE) is not read, since the game fills the screen whatever the desktop's
// text size.
#include <cstdint>

#include "toolkit/Geometry.h"

namespace render {

class ScreenScale {
 public:
  // The layout the game is designed for; the factor makes the screen at least this large.
  static constexpr int designWidth = 1024, designHeight = 768;

  // f = min(W / 1024, H / 768), except that 1 <= f < 1.25 counts as 1: a small gain is not worth
  // softer pictures.
  static ScreenScale forScreen(int width, int height);
  static ScreenScale exactly(std::int64_t numerator, std::int64_t denominator);
  ScreenScale() = default;

  std::int64_t numerator() const { return num_; }
  std::int64_t denominator() const { return den_; }
  double factor() const { return static_cast<double>(num_) / static_cast<double>(den_); }
  bool identity() const { return num_ == den_; }

  // A device size seen in design pixels: W / f and H / f, rounded down.
  tk::Point logicalSize(tk::Point device) const { return {toLogical(device.x), toLogical(device.y)}; }
  // The device coordinate of a design edge: the first device pixel at or after x * f.
  int toDevice(int x) const;
  // The design pixel a device pixel lies in: d / f rounded down.
  int toLogical(int d) const;
  // The design length that covers d device pixels: d / f rounded up.
  int logicalLength(int d) const;
  // A length of n design pixels drawn as a whole picture: n * f rounded up.
  int deviceLength(int n) const;
  // The device length left of n design pixels inside `lines` 1-pixel lines on each side.
  int deviceLengthInside(int n, int lines) const { return deviceLength(n) - 2 * lines * lineWidth(); }
  // The width of a line that is 1 design pixel wide: round(f), at least 1.
  int lineWidth() const;
  // n design pixels as a device length where no edge meets it (a margin, a font's height): round(n * f).
  int rounded(int n) const;
  int fontHeight(int height) const { return rounded(height); }

 private:
  ScreenScale(std::int64_t num, std::int64_t den) : num_(num), den_(den) {}
  std::int64_t num_ = 1, den_ = 1;
};

}  // namespace render
