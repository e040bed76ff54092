#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "GifBuilder.h"
#include "media/GifDecoder.h"

namespace {

constexpr std::uint32_t kClear = 0x00000000u;
constexpr std::uint32_t kBlack = 0xFF000000u;
constexpr std::uint32_t kRed = 0xFFFF0000u;
constexpr std::uint32_t kGreen = 0xFF00FF00u;
constexpr std::uint32_t kBlue = 0xFF0000FFu;

// Frame 1 covers a 3 x 2 picture: red row over a row of black, green and transparent (index 2
// is its transparent colour). Frame 2 paints blue into the right column only where it is not
// transparent (index 0 there), so the rest of frame 1 must show through.
std::vector<TestFrame> twoFrames() {
  return {
      TestFrame{0, 0, 3, 2, {1, 1, 1, 0, 2, 2}, 12, 2, 1},
      TestFrame{2, 0, 1, 2, {3, 0}, 5, 0, 1},
  };
}

TEST(GifDecoder, CompositesFramesLeftInPlaceAndConvertsDelays) {
  const tk::Image image = media::decodeGif(buildGif(3, 2, twoFrames()));
  ASSERT_EQ(image.width, 3);
  ASSERT_EQ(image.height, 2);
  ASSERT_EQ(image.frames.size(), 2u);
  EXPECT_EQ(image.frames[0].delayMs, 120);
  EXPECT_EQ(image.frames[1].delayMs, 50);
  EXPECT_EQ(image.loopMs(), 170);

  const std::vector<std::uint32_t> first{kRed, kRed, kRed, kBlack, kClear, kClear};
  EXPECT_EQ(image.frames[0].pixels, first);
  const std::vector<std::uint32_t> second{kRed, kRed, kBlue, kBlack, kClear, kClear};
  EXPECT_EQ(image.frames[1].pixels, second);
}

TEST(GifDecoder, RestoresBackgroundOrPreviousPictureAfterAFrameThatAsksForIt) {
  std::vector<TestFrame> frames{
      TestFrame{0, 0, 2, 1, {1, 1}, 10, -1, 1}, TestFrame{1, 0, 1, 1, {3}, 10, -1, 2},  // cleared once shown
      TestFrame{0, 0, 1, 1, {2}, 10, -1, 3},                                            // undone once shown
      TestFrame{0, 0, 1, 1, {0}, 10, 0, 1},  // all transparent: shows what is left
  };
  const tk::Image image = media::decodeGif(buildGif(2, 1, frames));
  ASSERT_EQ(image.frames.size(), 4u);
  EXPECT_EQ(image.frames[1].pixels, (std::vector<std::uint32_t>{kRed, kBlue}));
  EXPECT_EQ(image.frames[2].pixels, (std::vector<std::uint32_t>{kGreen, kClear}));
  EXPECT_EQ(image.frames[3].pixels, (std::vector<std::uint32_t>{kRed, kClear}));
}

TEST(GifDecoder, ClipsAFrameThatReachesPastThePicture) {
  const tk::Image image = media::decodeGif(buildGif(2, 2, {TestFrame{1, 1, 2, 2, {1, 2, 3, 1}, 0, -1, 1}}));
  EXPECT_EQ(image.frames[0].pixels, (std::vector<std::uint32_t>{kClear, kClear, kClear, kRed}));
}

TEST(GifDecoder, RejectsMalformedInput) {
  const std::vector<std::uint8_t> good = buildGif(3, 2, twoFrames());
  const std::vector<std::vector<std::uint8_t>> bad{
      {},
      {'G', 'I', 'F'},
      {'P', 'N', 'G', '8', '9', 'a', 3, 0, 2, 0, 0, 0, 0},
      std::vector<std::uint8_t>(good.begin(), good.begin() + 13),  // screen only, no palette
      std::vector<std::uint8_t>(good.begin(), good.begin() + 40),  // cut inside the first frame
      std::vector<std::uint8_t>(good.begin(), good.end() - 10),    // cut inside the last frame
  };
  for (const auto& bytes : bad) EXPECT_THROW(media::decodeGif(bytes), std::runtime_error) << bytes.size() << " bytes";
}

TEST(GifDecoder, RejectsAPixelOutsideThePalette) {
  // A 1 x 1 GIF whose only pixel is index 3 of a 2-colour palette.
  const std::vector<std::uint8_t> bytes{
      'G',  'I',  'F',  '8', '9', 'a', 1, 0, 1, 0, 0x80, 0, 0,  // global palette of 2 colours
      0,    0,    0,    255, 255, 255,                          // black, white
      0x2C, 0,    0,    0,   0,   1,   0, 1, 0, 0,              // the frame: 1 x 1 at 0, 0
      2,                                                        // LZW starts with 3-bit codes
      2,    0x5C, 0x01, 0,                                      // clear (4), pixel 3, end (5)
      0x3B,
  };
  EXPECT_THROW(media::decodeGif(bytes), std::runtime_error);
}

}  // namespace
