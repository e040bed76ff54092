/*
 * Builds icon files from a few made-up bytes per picture and reads the directory back by offset.
 * The contents need not be real PNG data, as the test only compares the bytes.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "assets/icons/WindowsIconFile.h"

namespace {

unsigned read16(const std::vector<std::uint8_t>& b, std::size_t at) { return b[at] | (b[at + 1] << 8); }
std::size_t read32(const std::vector<std::uint8_t>& b, std::size_t at) {
  return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<std::size_t>(b[at + 3]) << 24);
}

TEST(WindowsIconFile, DirectoryPointsAtEachPictureInOrder) {
  const std::vector<art::IconImage> images = {{16, {1, 2, 3}}, {48, {4, 5}}, {256, {6, 7, 8, 9}}};
  const auto file = art::windowsIconFile(images);
  // A 6-byte header, three 16-byte entries and 3 + 2 + 4 picture bytes make 63.
  ASSERT_EQ(file.size(), 6u + 3 * 16 + 9);
  EXPECT_EQ(read16(file, 0), 0u);
  EXPECT_EQ(read16(file, 2), 1u);
  EXPECT_EQ(read16(file, 4), 3u);
  const int widths[] = {16, 48, 0};  // 256 is written as 0
  for (std::size_t i = 0; i < images.size(); ++i) {
    const std::size_t entry = 6 + 16 * i;
    SCOPED_TRACE(images[i].size);
    EXPECT_EQ(file[entry], widths[i]);
    EXPECT_EQ(file[entry + 1], widths[i]);
    EXPECT_EQ(read16(file, entry + 4), 1u);
    EXPECT_EQ(read16(file, entry + 6), 32u);
    const std::size_t size = read32(file, entry + 8), offset = read32(file, entry + 12);
    ASSERT_EQ(size, images[i].png.size());
    // Checked before the iterators below are formed, which must stay inside the file.
    ASSERT_LE(offset + size, file.size());
    EXPECT_EQ(std::vector<std::uint8_t>(file.begin() + offset, file.begin() + offset + size), images[i].png);
  }
}

TEST(WindowsIconFile, RefusesWhatWindowsCannotShow) {
  // In order: no pictures, size 0, size 257, a picture without data, and a negative size after a
  // valid picture, so checking only the first is not enough.
  const std::vector<std::vector<art::IconImage>> refused = {
      {}, {{0, {1}}}, {{257, {1}}}, {{32, {}}}, {{16, {1}}, {-1, {1}}}};
  for (const auto& images : refused) EXPECT_THROW(art::windowsIconFile(images), std::invalid_argument);
}

}  // namespace
