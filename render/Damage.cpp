#include "render/Damage.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "render/DeviceRects.h"
#include "render/FrameCopies.h"

namespace render {
namespace {

// A larger area (a screen change) mostly changes: it is painted on the window's bitmap at once.
constexpr std::int64_t kLargestCompared = 512 * 512;  // pixels
constexpr std::int64_t kBandPixels = 16 * 1024;

// The first pixel where two rows differ, or n: whole blocks are compared by the library first.
int firstDifference(const std::uint32_t* a, const std::uint32_t* b, int n) {
  constexpr int kBlock = 64;
  int i = 0;
  while (i + kBlock <= n && std::memcmp(a + i, b + i, kBlock * 4) == 0) i += kBlock;
  while (i < n && a[i] == b[i]) ++i;
  return i;
}

// One past the last pixel where two rows differ (which they do somewhere at or after `from`).
int lastDifference(const std::uint32_t* a, const std::uint32_t* b, int from, int n) {
  constexpr int kBlock = 64;
  int end = n;
  while (end - kBlock >= from && std::memcmp(a + end - kBlock, b + end - kBlock, kBlock * 4) == 0) end -= kBlock;
  while (end > from && a[end - 1] == b[end - 1]) --end;
  return end;
}

}  // namespace

tk::Rect deviceArea(const ScreenScale& scale, const tk::Rect& logical) {
  if (scale.identity()) return logical;
  // Resized pictures blend neighbouring pixels, so a change reaches a little beyond its edges;
  // one pixel more covers where a picture's own scale and the window's round apart.
  return grown(toDevice(scale, logical), scale.deviceLength(1) + 1);
}

tk::Rect copyChanged(const BitmapView& drawn, const BitmapView& window, const tk::Rect& area) {
  int top = -1, bottom = 0, left = area.w, right = 0;
  for (int y = 0; y < area.h; ++y) {
    const std::uint32_t* after = drawn.row(y);
    const std::uint32_t* before = window.row(area.y + y) + area.x;
    const int first = firstDifference(after, before, area.w);
    if (first == area.w) continue;
    if (top < 0) top = y;
    bottom = y + 1;
    left = std::min(left, first);
    right = std::max(right, lastDifference(after, before, std::max(first, right), area.w));
  }
  if (top < 0) return {};
  for (int y = top; y < bottom; ++y)
    std::memcpy(window.row(area.y + y) + area.x + left, drawn.row(y) + left,
                static_cast<std::size_t>(right - left) * 4);
  return {area.x + left, area.y + top, right - left, bottom - top};
}

std::vector<tk::Rect> Damage::redraw(Painter& painter, tk::Form& form, const BitmapView& window, bool sendAll) {
  std::vector<tk::Rect> rects;
  const ScreenScale& scale = painter.scale();
  const tk::Point size{window.width, window.height};
  tk::Form::Changes changes = form.takeChanges();
  // An animated picture's frames go up as they were prepared, where its place allows; other
  // changes there are painted after them, which leaves the frames' pixels as they are.
  for (const tk::Form::FrameChange& frames : changes.frames) {
    if (!sendAll && copyFrames(painter, form, frames, window, rects)) continue;
    changes.areas.insert(changes.areas.end(), frames.areas.begin(), frames.areas.end());
  }
  for (const tk::Rect& logical : changes.areas) {
    const tk::Rect r = deviceArea(scale, logical).intersect(window.bounds());
    if (r.empty()) continue;
    tk::Rect sent = r;
    if (sendAll || std::int64_t{r.w} * r.h > kLargestCompared) {
      painter.paintCovered(form, {window, {0, 0}, size}, r);
    } else {
      // In bands small enough to stay in the processor's cache through every pass of painting.
      sent = {};
      const int bandHeight = std::max(1, static_cast<int>(kBandPixels / r.w));
      scratch_.reserve(r.w, bandHeight);
      const BitmapView scratch{scratch_.view().pixels, r.w, bandHeight, r.w};
      for (int top = r.y; top < r.bottom(); top += bandHeight) {
        const tk::Rect band{r.x, top, r.w, std::min(bandHeight, r.bottom() - top)};
        painter.paintCovered(form, {scratch, {band.x, band.y}, size}, band);
        sent = sent.unite(copyChanged(scratch, window, band));
      }
    }
    if (!sent.empty()) rects.push_back(sent);
  }
  return rects;
}

}  // namespace render
