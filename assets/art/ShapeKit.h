#pragma once
// Shapes for drawing things: signed distance functions built from circles, boxes, strokes and
// polygons, and combined by union, cut and intersection. Units are those of the 200 x 120 card,
// whatever size the picture is finally drawn at.
#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <numbers>
#include <vector>

#include "assets/art/Geometry.h"

namespace art::shape {

using Shape = std::function<float(Vec)>;

inline Shape circle(Vec c, float r) {
  return [=](Vec p) { return sdf::circle(p, c, r); };
}

// Close enough to a true distance for anti-aliasing when the axes are not too unequal.
inline Shape ellipse(Vec c, float rx, float ry) {
  return [=](Vec p) {
    const Vec q{(p.x - c.x) / rx, (p.y - c.y) / ry};
    const float k = length(q);
    if (k == 0) return -std::min(rx, ry);
    const Vec grad{q.x / rx, q.y / ry};
    return (k - 1) * k / std::max(length(grad), 1e-6f);
  };
}

inline Shape box(Vec c, float halfWidth, float halfHeight, float radius = 0) {
  return [=](Vec p) { return sdf::roundedBox(p, c, Vec{halfWidth, halfHeight}, radius); };
}

// A stroke from a to b with round ends.
inline Shape stroke(Vec a, Vec b, float width) {
  return [=](Vec p) { return sdf::segment(p, a, b, width); };
}

// A stroke through every point in turn.
inline Shape polyline(std::vector<Vec> points, float width) {
  return [points = std::move(points), width](Vec p) {
    float d = 1e9f;
    for (std::size_t i = 1; i < points.size(); ++i) d = std::min(d, sdf::segment(p, points[i - 1], points[i], width));
    return d;
  };
}

// A stroke through every point in turn whose width changes from point to point.
inline Shape taper(std::vector<Vec> points, std::vector<float> widths) {
  return [points = std::move(points), widths = std::move(widths)](Vec p) {
    float d = 1e9f;
    for (std::size_t i = 1; i < points.size(); ++i) {
      const Vec pa = p - points[i - 1], ba = points[i] - points[i - 1];
      const float t = std::clamp(dot(pa, ba) / dot(ba, ba), 0.f, 1.f);
      const float w = widths[i - 1] + (widths[i] - widths[i - 1]) * t;
      d = std::min(d, length(pa - ba * t) - w / 2);
    }
    return d;
  };
}

// A polygon, its corners rounded by `rounding`.
inline Shape polygon(std::vector<Vec> corners, float rounding = 0) {
  return [corners = std::move(corners), rounding](Vec p) { return sdf::polygon(p, corners) - rounding; };
}

// Points on a circular arc from angle a0 to a1 (radians, 0 = right, growing clockwise on screen).
inline std::vector<Vec> arcPoints(Vec c, float r, float a0, float a1, int steps = 24) {
  std::vector<Vec> points;
  for (int i = 0; i <= steps; ++i) {
    const float a = a0 + (a1 - a0) * static_cast<float>(i) / static_cast<float>(steps);
    points.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
  }
  return points;
}

inline Shape arc(Vec c, float r, float a0, float a1, float width) { return polyline(arcPoints(c, r, a0, a1), width); }

inline Shape unite(std::initializer_list<Shape> shapes) {
  return [all = std::vector<Shape>(shapes)](Vec p) {
    float d = 1e9f;
    for (const Shape& s : all) d = std::min(d, s(p));
    return d;
  };
}

inline Shape cut(Shape from, Shape hole) {
  return [=](Vec p) { return std::max(from(p), -hole(p)); };
}

inline Shape intersect(Shape a, Shape b) {
  return [=](Vec p) { return std::max(a(p), b(p)); };
}

// The shape turned by `radians` about `pivot`.
inline Shape turned(Shape s, Vec pivot, float radians) {
  return [=](Vec p) { return s(pivot + rotated(p - pivot, -radians)); };
}

// A star of `points` tips, the first pointing up.
inline Shape star(Vec c, float outer, float inner, int points, float rounding = 0) {
  std::vector<Vec> corners;
  for (int i = 0; i < 2 * points; ++i) {
    const float a = -std::numbers::pi_v<float> / 2 + std::numbers::pi_v<float> * static_cast<float>(i) / points;
    const float r = i % 2 == 0 ? outer : inner;
    corners.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
  }
  return polygon(std::move(corners), rounding);
}

constexpr float kPi = std::numbers::pi_v<float>;
inline float degrees(float d) { return d * kPi / 180; }

}  // namespace art::shape
