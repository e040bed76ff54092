#include "render/MergedRects.h"

namespace render {
namespace {

long long area(const tk::Rect& r) { return static_cast<long long>(r.w) * r.h; }

bool worthMerging(const tk::Rect& a, const tk::Rect& b) {
  return !a.intersect(b).empty() || area(a.unite(b)) <= area(a) + area(b) + kMergeSlackPixels;
}

}  // namespace

std::vector<tk::Rect> mergedRects(std::vector<tk::Rect> rects) {
  std::erase_if(rects, [](const tk::Rect& r) { return r.empty(); });
  // A merge can make an area that is worth merging with one looked at before: start again.
  for (bool merged = true; merged;) {
    merged = false;
    for (std::size_t i = 0; i < rects.size() && !merged; ++i)
      for (std::size_t j = i + 1; j < rects.size() && !merged; ++j)
        if (worthMerging(rects[i], rects[j])) {
          rects[i] = rects[i].unite(rects[j]);
          rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(j));
          merged = true;
        }
  }
  return rects;
}

}  // namespace render
