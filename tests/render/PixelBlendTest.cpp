// Pictures over a target row by row, or over one colour: each pixel comes out as blending it alone
// gives, whatever runs of opaque, clear and half-transparent pixels lie around it; a
// half-transparent pixel lands within one step of the exact mix.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "render/PixelBlend.h"

namespace {

std::uint32_t channel(std::uint32_t p, int shift) { return (p >> shift) & 0xff; }

TEST(PixelBlend, OnePixelReplacesKeepsOrMixes) {
  const std::uint32_t target = 0xff204060;
  EXPECT_EQ(render::pixelOver(0xff112233, target), 0xff112233u);
  EXPECT_EQ(render::pixelOver(0x00112233, target), target);
  for (std::uint32_t alpha : {1u, 64u, 128u, 200u, 254u}) {
    const std::uint32_t picture = alpha << 24 | 0xe0a010;
    const std::uint32_t out = render::pixelOver(picture, target);
    for (int shift : {0, 8, 16}) {
      const double exact =
          channel(target, shift) + (double(channel(picture, shift)) - channel(target, shift)) * alpha / 255.0;
      EXPECT_NEAR(channel(out, shift), exact, 1.5) << "alpha " << alpha << " shift " << shift;
    }
  }
}

TEST(PixelBlend, RowsGiveEachPixelItsOwnBlend) {
  std::mt19937 random(7);
  // Runs of one kind, long and short, so that groups of eight start and end inside and across them.
  const auto kindOf = [&](int kind) -> std::uint32_t {
    const std::uint32_t colour = random() & 0xffffff;
    if (kind == 0) return 0xff000000 | colour;
    if (kind == 1) return colour;
    return (1 + random() % 254) << 24 | colour;
  };
  for (int length = 0; length <= 40; ++length) {
    for (int trial = 0; trial < 20; ++trial) {
      std::vector<std::uint32_t> picture, target;
      int kind = static_cast<int>(random() % 3), left = 0;
      for (int x = 0; x < length; ++x) {
        if (left-- <= 0) kind = static_cast<int>(random() % 3), left = static_cast<int>(random() % 12);
        picture.push_back(kindOf(kind));
        target.push_back(random());
      }
      std::vector<std::uint32_t> row = target;
      render::rowOver(picture.data(), row.data(), length);
      for (int x = 0; x < length; ++x)
        ASSERT_EQ(row[x], render::pixelOver(picture[x], target[x])) << "length " << length << " at " << x;
      // Over one colour, what the target held does not matter.
      const std::uint32_t colour = 0xff000000 | (random() & 0xffffff);
      row = target;
      render::rowOverColour(picture.data(), colour, row.data(), length);
      for (int x = 0; x < length; ++x)
        ASSERT_EQ(row[x], render::pixelOver(picture[x], colour)) << "over a colour, length " << length << " at " << x;
    }
  }
}

// Every alpha, in an order that puts clear and opaque pixels inside mixed groups, over the
// extremes of each channel: where the blend's wrap-around carries from one channel into another.
TEST(PixelBlend, RowsGiveEveryAlphaItsOwnBlendAtTheExtremes) {
  const std::uint32_t values[] = {0x00, 0x01, 0xfe, 0xff};
  std::vector<std::uint32_t> colours;
  for (std::uint32_t r : values)
    for (std::uint32_t g : values)
      for (std::uint32_t b : values) colours.push_back(r << 16 | g << 8 | b);
  std::vector<std::uint32_t> picture(256), row(256);
  for (std::uint32_t colour : colours) {
    for (int k = 0; k < 256; ++k) picture[k] = static_cast<std::uint32_t>((5 * k + 3) & 0xff) << 24 | colour;
    for (std::uint32_t under : colours) {
      for (std::uint32_t alpha : {0x00u, 0x80u, 0xffu}) {
        const std::uint32_t target = alpha << 24 | under;
        row.assign(256, target);
        render::rowOver(picture.data(), row.data(), 256);
        for (int k = 0; k < 256; ++k)
          ASSERT_EQ(row[k], render::pixelOver(picture[k], target)) << std::hex << picture[k] << " over " << target;
      }
      const std::uint32_t opaque = 0xff000000 | under;
      render::rowOverColour(picture.data(), opaque, row.data(), 256);
      for (int k = 0; k < 256; ++k)
        ASSERT_EQ(row[k], render::pixelOver(picture[k], opaque)) << std::hex << picture[k] << " over " << opaque;
    }
  }
}

}  // namespace
