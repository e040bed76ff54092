/*
 * Rectangles are half-open: right() and bottom() lie just past the last pixel, so neighbours that
 * touch share none. A size of zero or less counts as empty.
 */
#pragma once
// Whole-pixel points and rectangles.
#include <algorithm>
#include <ostream>

namespace tk {

struct Point {
  int x = 0;
  int y = 0;
  friend bool operator==(const Point&, const Point&) = default;
};

struct Rect {
  int x = 0;
  int y = 0;
  int w = 0;
  int h = 0;

  bool empty() const { return w <= 0 || h <= 0; }
  bool contains(Point p) const { return p.x >= x && p.y >= y && p.x < x + w && p.y < y + h; }
  int right() const { return x + w; }
  int bottom() const { return y + h; }
  Rect translated(int dx, int dy) const { return {x + dx, y + dy, w, h}; }
  Rect inset(int d) const { return {x + d, y + d, w - 2 * d, h - 2 * d}; }
  Rect intersect(const Rect& o) const {
    // Rectangles that are apart or merely touch get a size of zero: spans 0 to 10 and 10 to 15
    // give l = r = 10, so w = 0.
    int l = std::max(x, o.x), t = std::max(y, o.y);
    int r = std::min(right(), o.right()), b = std::min(bottom(), o.bottom());
    return {l, t, std::max(0, r - l), std::max(0, b - t)};
  }
  Rect unite(const Rect& o) const {
    // An empty rectangle is passed over, or its corner would stretch the result.
    if (empty()) return o;
    if (o.empty()) return *this;
    int l = std::min(x, o.x), t = std::min(y, o.y);
    return {l, t, std::max(right(), o.right()) - l, std::max(bottom(), o.bottom()) - t};
  }
  friend bool operator==(const Rect&, const Rect&) = default;
};

inline std::ostream& operator<<(std::ostream& o, const Point& p) { return o << '(' << p.x << ", " << p.y << ')'; }
inline std::ostream& operator<<(std::ostream& o, const Rect& r) {
  return o << '(' << r.x << ", " << r.y << ", " << r.w << " x " << r.h << ')';
}

}  // namespace tk
