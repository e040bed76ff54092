#include "render/CoveredParts.h"

#include "render/DeviceRects.h"
#include "toolkit/Occlusion.h"
#include "toolkit/Picture.h"

namespace render {
namespace {

struct Cover {
  tk::Rect area;
  const tk::Control* control;
};

// The opaque areas of `c` and its children within `clip`, in painting order.
void collectCovers(const ScreenScale& scale, const tk::Control& c, tk::Point origin, const tk::Rect& parentClient,
                   const tk::Rect& clip, std::vector<Cover>& covers) {
  if (!c.visible()) return;
  const tk::Rect place = devicePlace(scale, c, origin, parentClient, {0, 0});
  const tk::Rect visible = place.intersect(clip);
  if (visible.empty()) return;
  if (const tk::Rect hidden = opaqueArea(scale, c, place).intersect(visible); !hidden.empty())
    covers.push_back({hidden, &c});
  const tk::Point at{origin.x + c.left(), origin.y + c.top()};
  const tk::Rect client = deviceClient(scale, c, place);
  c.forEachInPaintOrder([&](const tk::Control& child) { collectCovers(scale, child, at, client, visible, covers); });
}

}  // namespace

tk::Rect opaqueArea(const ScreenScale& scale, const tk::Control& c, const tk::Rect& place) {
  if (c.opaque()) return place;
  const auto* picture = dynamic_cast<const tk::Picture*>(&c);
  if (!picture || picture->transparent()) return {};
  const tk::ImageRef& image = picture->image();
  if (!image || !image->opaque || image->frames.size() != 1) return {};
  return pictureArea(scale, *picture, *image, place).intersect(place);
}

std::vector<CoveredPart> coveredParts(const ScreenScale& scale, const tk::Form& form, tk::Point windowSize,
                                      const tk::Rect& area) {
  std::vector<CoveredPart> parts;
  const tk::Rect window{0, 0, windowSize.x, windowSize.y};
  const tk::Rect whole = area.intersect(window);
  if (whole.empty()) return parts;
  std::vector<Cover> covers;
  form.forEachInPaintOrder([&](const tk::Control& child) {
    collectCovers(scale, child, {0, 0}, window, whole, covers);
  });
  // The topmost cover that meets a piece takes what it covers of it; the rest of the piece is cut
  // into pieces that only covers beneath that one can meet.
  struct Piece {
    tk::Rect area;
    std::size_t below;  // the covers that may meet it: those before this index
  };
  std::vector<Piece> pieces{{whole, covers.size()}};
  std::vector<tk::Rect> rest;
  while (!pieces.empty()) {
    const Piece piece = pieces.back();
    pieces.pop_back();
    std::size_t k = piece.below;
    tk::Rect hidden;
    while (k > 0 && (hidden = covers[k - 1].area.intersect(piece.area)).empty()) --k;
    if (k == 0) {
      parts.push_back({piece.area, nullptr});
      continue;
    }
    parts.push_back({hidden, covers[k - 1].control});
    rest.clear();
    tk::subtractRect(piece.area, hidden, rest);
    for (const tk::Rect& r : rest) pieces.push_back({r, k - 1});
  }
  return parts;
}

}  // namespace render
