/*
 * Turns the bytes of an uncompressed 24-bit BMP into an opaque image with its rows top down.
 * readLayout first checks the headers and the extent of the pixel data, and the copy loop in
 * decodeBmp relies on those checks to stay in bounds. Refused input ends in a std::runtime_error
 * thrown by fail.
 */
#include "media/BmpDecoder.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace media {
namespace {

constexpr std::size_t kFileHeaderSize = 14;
constexpr std::size_t kInfoHeaderSize = 40;
constexpr std::int64_t kMaxSide = 32768;

[[noreturn]] void fail(const std::string& what) { throw std::runtime_error("Bitmap: " + what); }

// Shifts assemble the little-endian bytes, so host byte order and alignment do not matter. The
// caller must have checked that at + 3 is in range.
std::uint32_t readU32(std::span<const std::uint8_t> b, std::size_t at) {
  return std::uint32_t{b[at]} | std::uint32_t{b[at + 1]} << 8 | std::uint32_t{b[at + 2]} << 16 |
         std::uint32_t{b[at + 3]} << 24;
}
std::uint16_t readU16(std::span<const std::uint8_t> b, std::size_t at) {
  return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8);
}
std::int32_t readI32(std::span<const std::uint8_t> b, std::size_t at) {
  return static_cast<std::int32_t>(readU32(b, at));
}

struct Layout {
  int width = 0;
  int height = 0;
  bool bottomUp = true;
  std::size_t pixelOffset = 0;
  std::size_t rowStride = 0;
};

Layout readLayout(std::span<const std::uint8_t> bytes) {
  if (bytes.size() < kFileHeaderSize + kInfoHeaderSize) fail("file too short for its headers");
  if (bytes[0] != 'B' || bytes[1] != 'M') fail("missing BM signature");
  const std::uint32_t infoSize = readU32(bytes, 14);
  if (infoSize < kInfoHeaderSize) fail("unsupported info header of " + std::to_string(infoSize) + " bytes");
  // Both sides are widened to 64 bits so that std::abs is defined even for a height of INT32_MIN.
  const std::int64_t width = readI32(bytes, 18);
  const std::int64_t height = readI32(bytes, 22);
  if (readU16(bytes, 26) != 1) fail("plane count is not 1");
  const std::uint16_t bitCount = readU16(bytes, 28);
  if (bitCount != 24) fail(std::to_string(bitCount) + " bits per pixel, only 24 are supported");
  if (readU32(bytes, 30) != 0) fail("compressed bitmaps are not supported");
  if (width <= 0 || width > kMaxSide || height == 0 || std::abs(height) > kMaxSide) fail("bad picture size");

  Layout layout;
  layout.width = static_cast<int>(width);
  layout.height = static_cast<int>(std::abs(height));
  layout.bottomUp = height > 0;
  layout.pixelOffset = readU32(bytes, 10);
  // Stored rows are padded to a multiple of 4 bytes: width 5 needs 15 bytes and takes (15 + 3) / 4
  // * 4 = 16.
  layout.rowStride = (static_cast<std::size_t>(width) * 3 + 3) / 4 * 4;
  const std::size_t needed = layout.rowStride * static_cast<std::size_t>(layout.height);
  // The offset is compared with the file size before the subtraction, which would otherwise wrap
  // around.
  if (layout.pixelOffset < kFileHeaderSize + infoSize || layout.pixelOffset > bytes.size() ||
      bytes.size() - layout.pixelOffset < needed)
    fail("pixel data is missing or cut short");
  return layout;
}

}  // namespace

tk::Image decodeBmp(std::span<const std::uint8_t> bytes) {
  const Layout layout = readLayout(bytes);
  tk::Image image;
  image.width = layout.width;
  image.height = layout.height;
  image.opaque = true;  // 24 bits a pixel hold no transparency
  tk::Frame& frame = image.frames.emplace_back();
  frame.pixels.resize(static_cast<std::size_t>(layout.width) * layout.height);
  for (int y = 0; y < layout.height; ++y) {
    // Of 3 rows stored bottom-up, picture row 0 is stored row 2.
    const int storedRow = layout.bottomUp ? layout.height - 1 - y : y;
    const std::uint8_t* bgr = bytes.data() + layout.pixelOffset + layout.rowStride * storedRow;
    std::uint32_t* out = frame.pixels.data() + static_cast<std::size_t>(y) * layout.width;
    // Pixels are stored blue, green, red: bytes 10 20 30 (hex) become 0xFF302010.
    for (int x = 0; x < layout.width; ++x, bgr += 3)
      out[x] = 0xFF000000u | std::uint32_t{bgr[2]} << 16 | std::uint32_t{bgr[1]} << 8 | bgr[0];
  }
  return image;
}

}  // namespace media
