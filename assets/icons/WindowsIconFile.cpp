/*
 * Serialises PNG pictures into an icon container: a header, one directory entry per picture, then
 * the PNG bytes. Entries hold offsets computed before any picture is appended, so both loops must
 * walk the images in the same order.
 */
#include "assets/icons/WindowsIconFile.h"

#include <limits>
#include <stdexcept>

namespace art {
namespace {

constexpr std::size_t kDirectorySize = 6, kEntrySize = 16;

// Low byte first, as the format requires, whatever the host's byte order.
void put16(std::vector<std::uint8_t>& out, unsigned value) {
  out.push_back(static_cast<std::uint8_t>(value));
  out.push_back(static_cast<std::uint8_t>(value >> 8));
}

void put32(std::vector<std::uint8_t>& out, std::size_t value) {
  // Lengths and offsets are 32-bit fields, so a larger value throws instead of wrapping.
  if (value > std::numeric_limits<std::uint32_t>::max()) throw std::invalid_argument("icon file too large");
  for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<std::uint8_t>(value >> shift));
}

}  // namespace

std::vector<std::uint8_t> windowsIconFile(std::span<const IconImage> images) {
  if (images.empty() || images.size() > std::numeric_limits<std::uint16_t>::max())
    throw std::invalid_argument("an icon file holds 1 to 65535 pictures");
  std::vector<std::uint8_t> out;
  put16(out, 0);  // reserved
  put16(out, 1);  // an icon, not a cursor
  put16(out, static_cast<unsigned>(images.size()));
  // The first picture starts right after the directory. With two pictures that is 6 + 32 = 38, and
  // a first PNG of 100 bytes puts the second at 138.
  std::size_t offset = kDirectorySize + kEntrySize * images.size();
  for (const IconImage& image : images) {
    if (image.size < 1 || image.size > 256) throw std::invalid_argument("an icon picture is 1 to 256 pixels wide");
    if (image.png.empty()) throw std::invalid_argument("an icon picture has no PNG file");
    // A width or height of 256 is written as 0.
    out.push_back(static_cast<std::uint8_t>(image.size & 0xFF));
    out.push_back(static_cast<std::uint8_t>(image.size & 0xFF));
    out.push_back(0);  // no palette
    out.push_back(0);  // reserved
    put16(out, 1);     // colour planes
    put16(out, 32);    // bits per pixel
    put32(out, image.png.size());
    put32(out, offset);
    offset += image.png.size();
  }
  for (const IconImage& image : images) out.insert(out.end(), image.png.begin(), image.png.end());
  return out;
}

}  // namespace art
