// Only the pixels that differ are copied to the window and sent: the smallest rectangle holding
// all of them, found across the library-compared blocks of a row and in any row.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "platform/ChangedArea.h"
#include "platform/SdlHandles.h"

namespace {

// One set of altered pixels and the rectangle the copy must report for it. The two use different
// origins: the point 70, 20 lies at 80, 25 in the window, because the area starts at 10, 5.
struct Case {
  const char* what;
  std::vector<tk::Point> changed;  // within the area
  tk::Rect expected;               // in window coordinates
};

class CopyChanged : public ::testing::TestWithParam<Case> {};

std::uint32_t& at(SDL_Surface* s, int x, int y) {
  // The pitch counts bytes, so the row is found on a byte pointer before the cast to whole pixels.
  return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(s->pixels) + y * s->pitch)[x];
}

TEST_P(CopyChanged, CopiesAndNamesTheSmallestRectangleOfDifferences) {
  const tk::Rect area{10, 5, 150, 40};
  plat::SurfacePtr window(SDL_CreateRGBSurfaceWithFormat(0, 200, 60, 32, SDL_PIXELFORMAT_XRGB8888));
  plat::SurfacePtr drawn(SDL_CreateRGBSurfaceWithFormat(0, 160, 48, 32, SDL_PIXELFORMAT_XRGB8888));
  // Neighbouring pixels get different values, so a copy that lands in the wrong place shows up in
  // the final comparison.
  for (int y = 0; y < 60; ++y)
    for (int x = 0; x < 200; ++x) at(window.get(), x, y) = static_cast<std::uint32_t>(x * 7 + y * 131);
  for (int y = 0; y < area.h; ++y)
    for (int x = 0; x < area.w; ++x) at(drawn.get(), x, y) = at(window.get(), area.x + x, area.y + y);
  // Flipping all colour bits guarantees a difference; a point listed twice would flip back to no
  // change.
  for (const tk::Point& p : GetParam().changed) at(drawn.get(), p.x, p.y) ^= 0x00ffffff;

  EXPECT_EQ(plat::copyChanged(*drawn, *window, area), GetParam().expected);
  for (int y = 0; y < area.h; ++y)
    for (int x = 0; x < area.w; ++x)
      ASSERT_EQ(at(window.get(), area.x + x, area.y + y), at(drawn.get(), x, y)) << x << ", " << y;
}

// In the last case x runs from 5 to 140 and y from 2 to 31, which is 136 x 30 at 15, 7 in the
// window.
INSTANTIATE_TEST_SUITE_P(
    Differences, CopyChanged,
    ::testing::Values(Case{"none", {}, {}}, Case{"one pixel", {{70, 20}}, {80, 25, 1, 1}},
                      Case{"the corners", {{0, 0}, {149, 39}}, {10, 5, 150, 40}},
                      Case{"either side of a block's edge", {{63, 3}, {64, 9}}, {73, 8, 2, 7}},
                      Case{"a later row reaching further", {{100, 2}, {5, 30}, {140, 31}}, {15, 7, 136, 30}}),
    [](const auto& info) {
      // GoogleTest accepts just letters, digits and underscores in these names, so spaces and
      // apostrophes are replaced.
      std::string name = info.param.what;
      for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      return name;
    });

}  // namespace
