#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "media/BmpDecoder.h"

namespace {

// A 3 x 2 bitmap, 24 bits per pixel. Rows are stored bottom-up, each padded to 12 bytes.
// Top row:    red, green, blue.   Bottom row: white, black, (10, 20, 30).
std::vector<std::uint8_t> threeByTwo() {
  // clang-format off
  return {
      'B', 'M', 78, 0, 0, 0,  // signature, file size 54 + 24
      0, 0, 0, 0,             // reserved
      54, 0, 0, 0,            // pixels start after the two headers
      40, 0, 0, 0,            // BITMAPINFOHEADER
      3, 0, 0, 0,             // width
      2, 0, 0, 0,             // height, positive: bottom-up
      1, 0, 24, 0,            // planes, bits per pixel
      0, 0, 0, 0,             // no compression
      24, 0, 0, 0,            // pixel bytes
      0x13, 0x0B, 0, 0, 0x13, 0x0B, 0, 0,  // resolution
      0, 0, 0, 0, 0, 0, 0, 0,              // palette counts
      // bottom row (B, G, R): white, black, (10, 20, 30), 3 bytes padding
      255, 255, 255, 0, 0, 0, 30, 20, 10, 0, 0, 0,
      // top row: red, green, blue, padding
      0, 0, 255, 0, 255, 0, 255, 0, 0, 0, 0, 0,
  };
  // clang-format on
}

TEST(BmpDecoder, ReadsBottomUpRowsIntoOpaqueTopDownPixels) {
  const tk::Image image = media::decodeBmp(threeByTwo());
  ASSERT_EQ(image.width, 3);
  ASSERT_EQ(image.height, 2);
  ASSERT_EQ(image.frames.size(), 1u);
  EXPECT_FALSE(image.animated());
  EXPECT_EQ(image.pixel(0, 0), 0xFFFF0000u);
  EXPECT_EQ(image.pixel(1, 0), 0xFF00FF00u);
  EXPECT_EQ(image.pixel(2, 0), 0xFF0000FFu);
  EXPECT_EQ(image.pixel(0, 1), 0xFFFFFFFFu);
  EXPECT_EQ(image.pixel(1, 1), 0xFF000000u);
  EXPECT_EQ(image.pixel(2, 1), 0xFF0A141Eu);
}

TEST(BmpDecoder, ReadsTopDownRowsWhenTheHeightIsNegative) {
  std::vector<std::uint8_t> bytes = threeByTwo();
  const std::int32_t minusTwo = -2;
  for (int i = 0; i < 4; ++i)
    bytes[22 + i] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(minusTwo) >> (8 * i));
  const tk::Image image = media::decodeBmp(bytes);
  EXPECT_EQ(image.height, 2);
  EXPECT_EQ(image.pixel(0, 0), 0xFFFFFFFFu);  // the first stored row is now the top
  EXPECT_EQ(image.pixel(0, 1), 0xFFFF0000u);
}

struct Damage {
  const char* what;
  std::size_t at;  // byte to change, or the new length when `truncate`
  std::uint8_t value;
  bool truncate;
};

void PrintTo(const Damage& d, std::ostream* os) { *os << d.what; }

class BmpDecoderRejects : public testing::TestWithParam<Damage> {};

TEST_P(BmpDecoderRejects, DamagedFile) {
  std::vector<std::uint8_t> bytes = threeByTwo();
  const Damage& d = GetParam();
  if (d.truncate)
    bytes.resize(d.at);
  else
    bytes[d.at] = d.value;
  EXPECT_THROW(media::decodeBmp(bytes), std::runtime_error);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BmpDecoderRejects,
    testing::Values(Damage{"no signature", 0, 'X', false}, Damage{"8 bits per pixel", 28, 8, false},
                    Damage{"32 bits per pixel", 28, 32, false}, Damage{"run-length compressed", 30, 1, false},
                    Damage{"two planes", 26, 2, false}, Damage{"zero width", 18, 0, false},
                    Damage{"small info header", 14, 12, false}, Damage{"pixels start past the end", 10, 200, false},
                    Damage{"last row cut short", 77, 0, true}, Damage{"headers cut short", 30, 0, true},
                    Damage{"empty", 0, 0, true}),
    [](const testing::TestParamInfo<Damage>& info) {
      std::string name = info.param.what;
      for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      return name;
    });

}  // namespace
