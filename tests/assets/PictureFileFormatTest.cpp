// The stored files themselves: uncompressed 24-bit bitmaps, and GIF89a animations with a
// 32-colour global palette, a transparent colour and "leave in place" on every frame, looping
// for ever.
#include <gif_lib.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <span>
#include <string>

#include "assets/art/PictureFiles.h"

namespace {

// Assembles four bytes, lowest first: 54, 0, 0, 0 gives 54. The top byte becomes unsigned before
// its shift, since a promoted int shifted by 24 could run into the sign bit. Nothing checks
// bounds, so callers make sure that at + 3 is inside the span.
std::uint32_t u32(std::span<const std::uint8_t> b, std::size_t at) {
  return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}
std::uint16_t u16(std::span<const std::uint8_t> b, std::size_t at) {
  return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8);
}

bool isGif(std::string_view slot) { return slot == "Imagenoise" || slot == "imageanim" || slot == "Imagepil"; }

TEST(PictureFileFormat, BitmapsAreUncompressedTwentyFourBitWithPaddedBottomUpRows) {
  for (std::string_view slot : assets::pictureNames()) {
    if (isGif(slot)) continue;
    SCOPED_TRACE(std::string(slot));
    const auto b = assets::pictureFile(slot);
    // Fatal, because the header reads below reach byte 33 without any bounds check of their own.
    ASSERT_GE(b.size(), 54u);
    EXPECT_EQ(b[0], 'B');
    EXPECT_EQ(b[1], 'M');
    EXPECT_EQ(u32(b, 2), b.size());  // file size
    EXPECT_EQ(u32(b, 10), 54u);      // pixels right after the headers
    EXPECT_EQ(u32(b, 14), 40u);      // BITMAPINFOHEADER
    // The sizes are signed in the header. A top-down bitmap stores a negative height, which the
    // cast keeps negative so that the check below catches it.
    const std::int32_t width = static_cast<std::int32_t>(u32(b, 18)), height = static_cast<std::int32_t>(u32(b, 22));
    EXPECT_GT(width, 0);
    EXPECT_GT(height, 0);       // bottom-up
    EXPECT_EQ(u16(b, 26), 1);   // planes
    EXPECT_EQ(u16(b, 28), 24);  // bits per pixel
    EXPECT_EQ(u32(b, 30), 0u);  // BI_RGB
    // Rows are padded to a multiple of four bytes: a width of 135 needs 405 bytes and takes 408.
    const std::size_t stride = (static_cast<std::size_t>(width) * 3 + 3) / 4 * 4;
    EXPECT_EQ(b.size(), 54 + stride * static_cast<std::size_t>(height));
  }
}

// giflib's view of an embedded GIF.
struct MemoryReader {
  std::span<const std::uint8_t> bytes;
  std::size_t at = 0;
};

// The read callback giflib calls for each piece of input. The count is clamped to what is left, so
// `at` never passes the end and the subtraction cannot wrap. At the end it returns fewer bytes
// than asked, which giflib takes as a failed read.
int readMemory(GifFileType* gif, GifByteType* out, int n) {
  auto* r = static_cast<MemoryReader*>(gif->UserData);
  const std::size_t count = std::min<std::size_t>(static_cast<std::size_t>(n), r->bytes.size() - r->at);
  if (count > 0) std::memcpy(out, r->bytes.data() + r->at, count);
  r->at += count;
  return static_cast<int>(count);
}

struct GifCloser {
  void operator()(GifFileType* g) const { DGifCloseFile(g, nullptr); }
};
using GifHandle = std::unique_ptr<GifFileType, GifCloser>;

// The whole file read by giflib (which needs the bytes only while it reads).
GifHandle slurp(std::span<const std::uint8_t> bytes) {
  // The handle's UserData points at this local, so after the return callers may use only what
  // DGifSlurp has stored and must not read further through the handle.
  MemoryReader reader{bytes};
  int error = 0;
  GifHandle gif(DGifOpen(&reader, readMemory, &error));
  // A file that opens but does not decode is closed here, so callers have a single null check for
  // both failures.
  if (gif && DGifSlurp(gif.get()) != GIF_OK) gif.reset();
  return gif;
}

class GifFile : public testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    bytes_ = assets::pictureFile(GetParam());
    gif_ = slurp(bytes_);
    // A fatal failure in SetUp keeps the test body from running, so the tests below use gif_
    // without checking it.
    ASSERT_TRUE(gif_);
  }

  std::span<const std::uint8_t> bytes_;
  GifHandle gif_;
};

TEST_P(GifFile, IsGif89aWithAThirtyTwoColourGlobalPalette) {
  ASSERT_GE(bytes_.size(), 6u);
  EXPECT_EQ(std::string(bytes_.begin(), bytes_.begin() + 6), "GIF89a");
  ASSERT_NE(gif_->SColorMap, nullptr);
  EXPECT_EQ(gif_->SColorMap->ColorCount, 32);
  // A null local colour map means that the frame draws with the global palette.
  for (int i = 0; i < gif_->ImageCount; ++i)
    EXPECT_EQ(gif_->SavedImages[i].ImageDesc.ColorMap, nullptr) << "frame " << i;
}

TEST_P(GifFile, LoopsForEver) {
  // Application extension "NETSCAPE2.0" with sub-block 1 and loop count 0.
  static constexpr std::array<std::uint8_t, 19> kLoop{0x21, 0xFF, 11,  'N', 'E', 'T', 'S', 'C', 'A', 'P',
                                                      'E',  '2',  '.', '0', 3,   1,   0,   0,   0};
  // Searched for in the raw bytes, independently of giflib's parsing. In the pattern 11 is the
  // length of the name and 3 the length of the data after it; the last 0 ends the block.
  EXPECT_NE(std::search(bytes_.begin(), bytes_.end(), kLoop.begin(), kLoop.end()), bytes_.end());
}

TEST_P(GifFile, EveryFrameHasATransparentColourAndIsLeftInPlace) {
  for (int i = 0; i < gif_->ImageCount; ++i) {
    GraphicsControlBlock gcb{};
    // The call fails for a frame without a graphics control block, and gcb would then say nothing
    // about the file.
    ASSERT_EQ(DGifSavedExtensionToGCB(gif_.get(), i, &gcb), GIF_OK) << "frame " << i;
    EXPECT_NE(gcb.TransparentColor, NO_TRANSPARENT_COLOR) << "frame " << i;
    EXPECT_EQ(gcb.DisposalMode, DISPOSE_DO_NOT) << "frame " << i;
  }
}

TEST_P(GifFile, FirstFrameCoversThePicture) {
  // Later frames are drawn over what is already there, so the first one has to fill the whole
  // picture.
  const GifImageDesc& first = gif_->SavedImages[0].ImageDesc;
  EXPECT_EQ(first.Left, 0);
  EXPECT_EQ(first.Top, 0);
  EXPECT_EQ(first.Width, gif_->SWidth);
  EXPECT_EQ(first.Height, gif_->SHeight);
}

INSTANTIATE_TEST_SUITE_P(Animations, GifFile, testing::Values("Imagenoise", "imageanim", "Imagepil"));
INSTANTIATE_TEST_SUITE_P(DoubleSizeAnimations, GifFile,
                         testing::Values("Imagenoise@2x", "imageanim@2x", "Imagepil@2x"));

TEST(PictureFileFormat, NoiseFramesAreAllFullSize) {
  const GifHandle gif = slurp(assets::pictureFile("Imagenoise"));
  ASSERT_TRUE(gif);
  for (int i = 0; i < gif->ImageCount; ++i) {
    EXPECT_EQ(gif->SavedImages[i].ImageDesc.Width, 135) << i;
    EXPECT_EQ(gif->SavedImages[i].ImageDesc.Height, 120) << i;
  }
}

TEST(PictureFileFormat, DecorationFramesAfterTheFirstAreSmallerRectangles) {
  const GifHandle gif = slurp(assets::pictureFile("imageanim"));
  ASSERT_TRUE(gif);
  // Starts at 1 because frame 0 covers the whole picture. The area is compared, so a frame may
  // keep one full side if the other is shorter.
  for (int i = 1; i < gif->ImageCount; ++i) {
    const GifImageDesc& d = gif->SavedImages[i].ImageDesc;
    EXPECT_LT(d.Width * d.Height, 200 * 200) << "frame " << i;
  }
}

}  // namespace
