#pragma once
// Design-pixel rectangles on the device and back. A design rectangle covers the device pixels
// from its left edge's device coordinate up to its right edge's, so neighbours tile without
// gaps or overlaps, and a device pixel lies in exactly the design pixel it maps back to.
#include "platform/ScreenScale.h"
#include "toolkit/Geometry.h"

namespace plat {

inline tk::Rect toDevice(const ScreenScale& s, const tk::Rect& r) {
  const int x = s.toDevice(r.x), y = s.toDevice(r.y);
  return {x, y, s.toDevice(r.right()) - x, s.toDevice(r.bottom()) - y};
}

inline tk::Point toLogical(const ScreenScale& s, tk::Point device) {
  return {s.toLogical(device.x), s.toLogical(device.y)};
}

// The design rectangle whose device rectangle covers `device`.
inline tk::Rect coveringLogical(const ScreenScale& s, const tk::Rect& device) {
  const int x = s.toLogical(device.x), y = s.toLogical(device.y);
  return {x, y, s.toLogical(device.right() - 1) + 1 - x, s.toLogical(device.bottom() - 1) + 1 - y};
}

inline tk::Rect grown(const tk::Rect& r, int by) { return {r.x - by, r.y - by, r.w + 2 * by, r.h + 2 * by}; }

}  // namespace plat
