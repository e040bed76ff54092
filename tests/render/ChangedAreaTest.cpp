// Only the pixels that differ are copied to the window and sent: the smallest rectangle holding
// all of them, found across the library-compared blocks of a row and in any row.
#include <gtest/gtest.h>

#include <vector>

#include "render/Damage.h"

namespace {

struct Case {
  const char* what;
  std::vector<tk::Point> changed;  // within the area
  tk::Rect expected;               // in window coordinates
};

class CopyChanged : public ::testing::TestWithParam<Case> {};

TEST_P(CopyChanged, CopiesAndNamesTheSmallestRectangleOfDifferences) {
  const tk::Rect area{10, 5, 150, 40};
  // A window whose rows are longer than it is wide, as a surface's may be.
  std::vector<std::uint32_t> windowPixels(220 * 60);
  const render::BitmapView window{windowPixels.data(), 200, 60, 220};
  render::Bitmap drawnPixels(160, 48);
  const render::BitmapView drawn = drawnPixels.view();
  for (int y = 0; y < 60; ++y)
    for (int x = 0; x < 200; ++x) window.at(x, y) = static_cast<std::uint32_t>(x * 7 + y * 131);
  for (int y = 0; y < area.h; ++y)
    for (int x = 0; x < area.w; ++x) drawn.at(x, y) = window.at(area.x + x, area.y + y);
  for (const tk::Point& p : GetParam().changed) drawn.at(p.x, p.y) ^= 0x00ffffff;

  EXPECT_EQ(render::copyChanged(drawn, window, area), GetParam().expected);
  for (int y = 0; y < area.h; ++y)
    for (int x = 0; x < area.w; ++x) ASSERT_EQ(window.at(area.x + x, area.y + y), drawn.at(x, y)) << x << ", " << y;
}

INSTANTIATE_TEST_SUITE_P(
    Differences, CopyChanged,
    ::testing::Values(Case{"none", {}, {}}, Case{"one pixel", {{70, 20}}, {80, 25, 1, 1}},
                      Case{"the corners", {{0, 0}, {149, 39}}, {10, 5, 150, 40}},
                      Case{"either side of a block's edge", {{63, 3}, {64, 9}}, {73, 8, 2, 7}},
                      Case{"a later row reaching further", {{100, 2}, {5, 30}, {140, 31}}, {15, 7, 136, 30}}),
    [](const auto& info) {
      std::string name = info.param.what;
      for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      return name;
    });

}  // namespace
