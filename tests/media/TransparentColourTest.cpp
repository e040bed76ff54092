/*
 * Checks that the colour of the lower left pixel becomes transparent throughout an animation while
 * other pixels and delays stay, and that an image without frames passes through.
 */
#include "media/TransparentColour.h"

#include <gtest/gtest.h>

namespace {

TEST(TransparentColour, ClearsEveryPixelOfTheLowerLeftColourInEveryFrame) {
  constexpr std::uint32_t kKey = 0xFFFF00FFu, kRed = 0xFFFF0000u;
  tk::Image image;
  image.width = 2;
  image.height = 2;
  // Rows run from the top, so the lower left pixel of a 2 x 2 frame is index 2, the key colour in
  // both frames.
  image.frames = {tk::Frame{{kKey, kRed, kKey, kRed}, 0}, tk::Frame{{kRed, kKey, kKey, kKey}, 10}};
  const tk::Image out = media::withLowerLeftColourClear(image);
  EXPECT_EQ(out.frames[0].pixels, (std::vector<std::uint32_t>{0x00FF00FFu, kRed, 0x00FF00FFu, kRed}));
  EXPECT_EQ(out.frames[1].pixels, (std::vector<std::uint32_t>{kRed, 0x00FF00FFu, 0x00FF00FFu, 0x00FF00FFu}));
  EXPECT_EQ(out.frames[1].delayMs, 10);
}

TEST(TransparentColour, LeavesAnEmptyPictureAlone) {
  EXPECT_TRUE(media::withLowerLeftColourClear(tk::Image{}).frames.empty());
}

}  // namespace
