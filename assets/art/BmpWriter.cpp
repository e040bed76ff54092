/*
 * Writes the two headers and then the pixels into one byte vector, using the row stride for both
 * the declared sizes and the padding, so the two agree.
 */
#include "assets/art/BmpWriter.h"

namespace art {
namespace {

constexpr std::uint32_t kHeadersSize = 14 + 40;
constexpr std::uint32_t kPixelsPerMetre = 3780;  // 96 dots per inch

// Low byte first, as the format requires; bits above the lowest 16 are dropped.
void putU16(std::vector<std::uint8_t>& out, std::uint32_t v) {
  out.push_back(static_cast<std::uint8_t>(v));
  out.push_back(static_cast<std::uint8_t>(v >> 8));
}
void putU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  putU16(out, v & 0xFFFFu);
  putU16(out, v >> 16);
}

}  // namespace

std::vector<std::uint8_t> encodeBmp(const Canvas& canvas) {
  const auto width = static_cast<std::uint32_t>(canvas.width());
  const auto height = static_cast<std::uint32_t>(canvas.height());
  // Rounds the row up to a multiple of 4: width 67 has 201 bytes, so 204 with three of padding.
  const std::uint32_t stride = (width * 3 + 3) / 4 * 4;
  const std::uint32_t pixelBytes = stride * height;

  std::vector<std::uint8_t> out;
  out.reserve(kHeadersSize + pixelBytes);
  out.push_back('B');
  out.push_back('M');
  putU32(out, kHeadersSize + pixelBytes);  // file size
  putU32(out, 0);                          // reserved
  putU32(out, kHeadersSize);               // where the pixels start
  putU32(out, 40);                         // BITMAPINFOHEADER
  putU32(out, width);
  putU32(out, height);  // positive: bottom-up rows
  putU16(out, 1);       // planes
  putU16(out, 24);      // bits per pixel
  putU32(out, 0);       // BI_RGB, no compression
  putU32(out, pixelBytes);
  putU32(out, kPixelsPerMetre);
  putU32(out, kPixelsPerMetre);
  putU32(out, 0);  // colours used: all
  putU32(out, 0);  // important colours: all

  // Starts at the lowest row to match the positive height in the header, and each pixel goes out
  // blue, green, red.
  for (int y = canvas.height() - 1; y >= 0; --y) {
    for (int x = 0; x < canvas.width(); ++x) {
      const Rgb c = canvas.at(x, y);
      out.push_back(toByte(c.b));
      out.push_back(toByte(c.g));
      out.push_back(toByte(c.r));
    }
    for (std::uint32_t pad = width * 3; pad < stride; ++pad) out.push_back(0);
  }
  return out;
}

}  // namespace art
