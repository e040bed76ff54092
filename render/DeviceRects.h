#pragma once
// Design-pixel rectangles on the device and back. A design rectangle covers the device pixels
// from its left edge's device coordinate up to its right edge's, so neighbours tile without
// gaps or overlaps, and a device pixel lies in exactly the design pixel it maps back to; and the
// places of the controls drawn on the device.
#include "render/ScreenScale.h"
#include "toolkit/Control.h"
#include "toolkit/Geometry.h"
#include "toolkit/Image.h"
#include "toolkit/Picture.h"

namespace render {

inline tk::Rect toDevice(const ScreenScale& s, const tk::Rect& r) {
  const int x = s.toDevice(r.x), y = s.toDevice(r.y);
  return {x, y, s.toDevice(r.right()) - x, s.toDevice(r.bottom()) - y};
}

inline tk::Point toLogical(const ScreenScale& s, tk::Point device) {
  return {s.toLogical(device.x), s.toLogical(device.y)};
}

inline tk::Rect grown(const tk::Rect& r, int by) { return {r.x - by, r.y - by, r.w + 2 * by, r.h + 2 * by}; }

// Where a control is drawn in a target whose top-left corner is the window's device point
// `offset`, for a parent at design point `origin` with its client area at `parentClient` there: a
// control that fills its parent fills the parent's client area as drawn, bevels included.
inline tk::Rect devicePlace(const ScreenScale& s, const tk::Control& c, tk::Point origin, const tk::Rect& parentClient,
                            tk::Point offset) {
  if (c.fillsParent()) return parentClient;
  return toDevice(s, c.bounds().translated(origin.x, origin.y)).translated(-offset.x, -offset.y);
}

// The client area of a control drawn at `place`: inside its bevels, each a line wide.
inline tk::Rect deviceClient(const ScreenScale& s, const tk::Control& c, const tk::Rect& place) {
  return place.inset(c.clientArea().x * s.lineWidth());
}

// The device size a picture's image is drawn at: resized to its own size, its control's when
// stretched, or the client area of the parent it fills; at the design scale, the image's own.
inline tk::Point pictureSize(const ScreenScale& s, const tk::Picture& p, const tk::Image& image) {
  if (s.identity()) return {image.width, image.height};
  if (const tk::Control* parent = p.parent(); parent && p.stretch() && p.fillsParent())
    return {s.deviceLengthInside(parent->width(), parent->clientArea().x),
            s.deviceLengthInside(parent->height(), parent->clientArea().x)};
  return {s.deviceLength(p.stretch() ? p.width() : image.width),
          s.deviceLength(p.stretch() ? p.height() : image.height)};
}

// Where a picture drawn at `place` puts its image: from the top-left corner at its drawn size,
// which may reach a pixel past the place's edges where they round; at the design scale a
// stretched picture is stretched to its place.
inline tk::Rect pictureArea(const ScreenScale& s, const tk::Picture& p, const tk::Image& image, const tk::Rect& place) {
  if (s.identity() && p.stretch()) return place;
  const tk::Point size = pictureSize(s, p, image);
  return {place.x, place.y, size.x, size.y};
}

}  // namespace render
