/*
 * Checks the PNG encoder by taking its output apart again. A small reader splits the file into
 * chunks, and zlib inflates the image data for comparison with the source pixels. Other cases pass
 * row lengths that do not fit the pixel buffer.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "media/PngEncoder.h"

namespace {

std::uint32_t read32(const std::vector<std::uint8_t>& b, std::size_t at) {
  // PNG numbers have their highest byte first: 0, 0, 0, 2 reads as 2.
  return std::uint32_t{b[at]} << 24 | std::uint32_t{b[at + 1]} << 16 | std::uint32_t{b[at + 2]} << 8 | b[at + 3];
}

// The chunks of a PNG file by type, each checked against its CRC.
std::map<std::string, std::vector<std::uint8_t>> chunksOf(const std::vector<std::uint8_t>& file) {
  const std::vector<std::uint8_t> signature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  EXPECT_TRUE(std::equal(signature.begin(), signature.end(), file.begin()));
  std::map<std::string, std::vector<std::uint8_t>> chunks;
  // Length, type and CRC take 4 bytes each, so 12 is the size of a chunk without data and the
  // least that must remain.
  for (std::size_t at = 8; at + 12 <= file.size();) {
    const std::uint32_t size = read32(file, at);
    const std::string type(file.begin() + at + 4, file.begin() + at + 8);
    const auto data = file.begin() + at + 8;
    // The CRC covers the type and the data but not the length field, hence the start at 4 and size
    // + 4 bytes.
    EXPECT_EQ(read32(file, at + 8 + size), crc32(0, file.data() + at + 4, size + 4)) << type;
    // A type that occurs again replaces the earlier data, so a picture split over several IDAT
    // chunks would keep just the last.
    chunks[type].assign(data, data + size);
    at += 12 + size;
  }
  return chunks;
}

TEST(PngEncoder, WritesRowsWithAlphaThatInflateBackToThePixels) {
  // 2 x 2 RGBA rows 12 bytes apart: the last 4 bytes of each row are not part of the picture.
  const std::vector<std::uint8_t> pixels{
      255, 0, 0,   255, 0, 255, 0, 128, 9, 9, 9, 9,  //
      0,   0, 255, 0,   1, 2,   3, 4,   9, 9, 9, 9,
  };
  const auto file = media::encodePng(2, 2, media::PngChannels::rgba, pixels, 12);
  auto chunks = chunksOf(file);
  ASSERT_TRUE(chunks.count("IHDR") && chunks.count("IDAT") && chunks.count("IEND"));
  const auto& header = chunks["IHDR"];
  EXPECT_EQ(read32(header, 0), 2u);
  EXPECT_EQ(read32(header, 4), 2u);
  EXPECT_EQ(header[8], 8);  // bits per channel
  EXPECT_EQ(header[9], 6);  // RGBA

  std::vector<std::uint8_t> raw(64);
  uLongf rawSize = raw.size();
  ASSERT_EQ(uncompress(raw.data(), &rawSize, chunks["IDAT"].data(), chunks["IDAT"].size()), Z_OK);
  raw.resize(rawSize);
  // Each row starts with its filter byte, 0 for none, so 2 rows of 1 + 8 bytes give 18; the
  // padding nines must not appear.
  const std::vector<std::uint8_t> expected{0, 255, 0, 0, 255, 0, 255, 0, 128, 0, 0, 0, 255, 0, 1, 2, 3, 4};
  EXPECT_EQ(raw, expected);
}

TEST(PngEncoder, RefusesRowsThatDoNotFitThePixelsGiven) {
  const std::vector<std::uint8_t> pixels(11);
  EXPECT_THROW(media::encodePng(2, 2, media::PngChannels::rgb, pixels, 6), std::invalid_argument);
  EXPECT_THROW(media::encodePng(2, 1, media::PngChannels::rgb, pixels, 5), std::invalid_argument);
  // The last row needs no padding: 8 + 3 bytes is exactly the 11 given, while two rows of 6 above
  // need 12.
  EXPECT_EQ(chunksOf(media::encodePng(1, 2, media::PngChannels::rgb, pixels, 8))["IHDR"][9], 2);
}

}  // namespace
