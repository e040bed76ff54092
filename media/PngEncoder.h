#pragma once
// PNG files from pixel rows: 8-bit RGB or RGBA, no interlacing. Used for screenshots and the
// desktop icons.
#include <cstdint>
#include <span>
#include <vector>

namespace media {

enum class PngChannels { rgb = 3, rgba = 4 };

// `pixels` holds `height` rows of `width` pixels, each row `stride` bytes apart.
// Returns the file's bytes, or an empty vector when compression fails.
std::vector<std::uint8_t> encodePng(int width, int height, PngChannels channels, std::span<const std::uint8_t> pixels,
                                    std::size_t stride);

}  // namespace media
