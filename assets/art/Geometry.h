#pragma once
// Points, rectangles and signed distance functions: a shape is a function that is negative inside,
// positive outside and measures pixels, so its edge can be anti-aliased exactly.
#include <algorithm>
#include <cmath>
#include <span>

namespace art {

struct Vec {
  float x = 0, y = 0;
};
inline Vec operator+(Vec a, Vec b) { return {a.x + b.x, a.y + b.y}; }
inline Vec operator-(Vec a, Vec b) { return {a.x - b.x, a.y - b.y}; }
inline Vec operator*(Vec a, float k) { return {a.x * k, a.y * k}; }
inline float dot(Vec a, Vec b) { return a.x * b.x + a.y * b.y; }
inline float length(Vec a) { return std::sqrt(dot(a, a)); }
inline Vec rotated(Vec a, float radians) {
  const float c = std::cos(radians), s = std::sin(radians);
  return {a.x * c - a.y * s, a.x * s + a.y * c};
}

struct Rect {
  int x = 0, y = 0, w = 0, h = 0;
  int right() const { return x + w; }
  int bottom() const { return y + h; }
  bool empty() const { return w <= 0 || h <= 0; }
  bool contains(int px, int py) const { return px >= x && px < right() && py >= y && py < bottom(); }
};
// The same rectangle on a picture drawn `k` times larger.
inline Rect operator*(Rect r, int k) { return {r.x * k, r.y * k, r.w * k, r.h * k}; }

namespace sdf {

inline float circle(Vec p, Vec centre, float radius) { return length(p - centre) - radius; }

inline float roundedBox(Vec p, Vec centre, Vec half, float radius) {
  const Vec q{std::abs(p.x - centre.x) - half.x + radius, std::abs(p.y - centre.y) - half.y + radius};
  const Vec outside{std::max(q.x, 0.f), std::max(q.y, 0.f)};
  return length(outside) + std::min(std::max(q.x, q.y), 0.f) - radius;
}

// A line from a to b with round caps, `width` pixels thick.
inline float segment(Vec p, Vec a, Vec b, float width) {
  const Vec pa = p - a, ba = b - a;
  const float t = std::clamp(dot(pa, ba) / dot(ba, ba), 0.f, 1.f);
  return length(pa - ba * t) - width / 2;
}

// Any simple polygon, given by its corners in order.
inline float polygon(Vec p, std::span<const Vec> v) {
  float d = dot(p - v[0], p - v[0]);
  float sign = 1;
  for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
    const Vec e = v[j] - v[i], w = p - v[i];
    const Vec b = w - e * std::clamp(dot(w, e) / dot(e, e), 0.f, 1.f);
    d = std::min(d, dot(b, b));
    const bool above = p.y >= v[i].y, belowNext = p.y<v[j].y, left = e.x * w.y> e.y * w.x;
    if ((above && belowNext && left) || (!above && !belowNext && !left)) sign = -sign;
  }
  return sign * std::sqrt(d);
}

}  // namespace sdf
}  // namespace art
