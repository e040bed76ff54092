// The areas a frame sends: near or overlapping ones go as one that holds them, far ones apart,
// and every pixel asked for is still sent.
#include <gtest/gtest.h>

#include <vector>

#include "render/MergedRects.h"

namespace {

using tk::Rect;

// One rectangle holding the point is enough, and an empty list covers nothing.
bool covers(const std::vector<Rect>& rects, int x, int y) {
  for (const Rect& r : rects)
    if (r.contains({x, y})) return true;
  return false;
}

TEST(MergedRects, NearOrOverlappingAreasGoAsOneFarOnesApart) {
  struct Case {
    const char* what;
    std::vector<Rect> in;
    std::vector<Rect> out;
  };
  // In the title case the two areas span x 110 to 203 and y 52 to 144, which gives the single 93 x
  // 92 area.
  const std::vector<Case> cases = {
      {"nothing", {}, {}},
      {"empty areas are dropped", {{5, 5, 0, 9}, {1, 1, 3, 3}}, {{1, 1, 3, 3}}},
      {"two small near areas (a title animation frame)", {{166, 52, 37, 24}, {110, 137, 11, 7}}, {{110, 52, 93, 92}}},
      {"overlapping large areas", {{0, 0, 800, 600}, {700, 500, 800, 600}}, {{0, 0, 1500, 1100}}},
      {"far corners of a large screen", {{0, 0, 20, 20}, {1900, 1060, 20, 20}}, {{0, 0, 20, 20}, {1900, 1060, 20, 20}}},
      {"a merge brings in an area looked at before",
       {{0, 0, 100, 100}, {300, 0, 100, 100}, {100, 0, 200, 100}},
       {{0, 0, 400, 100}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<Rect> out = render::mergedRects(c.in);
    // The vectors compare element by element, so the order of the areas counts too.
    EXPECT_EQ(out, c.out);
    // Samples every third pixel from the top left corner; an area of zero width, such as {5, 5, 0,
    // 9}, yields no samples, so dropping it passes.
    for (const Rect& r : c.in)
      for (int y = r.y; y < r.bottom(); y += 3)
        for (int x = r.x; x < r.right(); x += 3) ASSERT_TRUE(covers(out, x, y)) << x << "," << y;
  }
}

}  // namespace
