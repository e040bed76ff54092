/*
 * Builds a PNG file in memory: the rows are packed together, compressed as one zlib stream and
 * wrapped in the three chunks a plain image needs, in the order header, data, end.
 */
#include "media/PngEncoder.h"

#include <zlib.h>

#include <stdexcept>

namespace media {
namespace {

void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}

// The length counts the data alone, while the checksum covers type and data; start therefore lies
// just after the length.
void chunk(std::vector<std::uint8_t>& out, const char* type, const std::vector<std::uint8_t>& data) {
  put32(out, static_cast<std::uint32_t>(data.size()));
  const std::size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  put32(out, static_cast<std::uint32_t>(crc32(0, out.data() + start, static_cast<uInt>(out.size() - start))));
}

}  // namespace

std::vector<std::uint8_t> encodePng(int width, int height, PngChannels channels, std::span<const std::uint8_t> pixels,
                                    std::size_t stride) {
  // The enum's values are the bytes per pixel, 3 or 4.
  const std::size_t rowBytes = static_cast<std::size_t>(width) * static_cast<int>(channels);
  // The last row needs no padding: 3 RGB rows of 2 pixels at stride 8 need 8 * 2 + 6 = 22 bytes.
  if (width <= 0 || height <= 0 || stride < rowBytes || pixels.size() < stride * (height - 1) + rowBytes)
    throw std::invalid_argument("PNG rows do not fit the pixels given");
  std::vector<std::uint8_t> raw;
  raw.reserve(static_cast<std::size_t>(height) * (rowBytes + 1));
  for (int y = 0; y < height; ++y) {
    raw.push_back(0);  // no filter
    const auto row = pixels.subspan(static_cast<std::size_t>(y) * stride, rowBytes);
    raw.insert(raw.end(), row.begin(), row.end());
  }
  // Goes in as the room available and comes back as the size used, hence the resize afterwards.
  uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
  std::vector<std::uint8_t> packed(packedSize);
  if (compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()), 9) != Z_OK) return {};
  packed.resize(packedSize);

  std::vector<std::uint8_t> file{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  std::vector<std::uint8_t> header;
  put32(header, static_cast<std::uint32_t>(width));
  put32(header, static_cast<std::uint32_t>(height));
  const std::uint8_t colourType = channels == PngChannels::rgba ? 6 : 2;
  // 8 bits per channel, the colour type, then the standard compression and filter methods and no
  // interlacing.
  header.insert(header.end(), {8, colourType, 0, 0, 0});
  chunk(file, "IHDR", header);
  chunk(file, "IDAT", packed);
  chunk(file, "IEND", {});
  return file;
}

}  // namespace media
