/*
 * Drops the alpha byte of each pixel, has the remaining RGB bytes encoded as a PNG in memory, and
 * opens the file only then, so that a failed encoding leaves whatever stood at the path as it was.
 */
#include "render/PngFile.h"

#include <cstdio>
#include <memory>
#include <vector>

#include "media/PngEncoder.h"

namespace render {

bool savePng(const BitmapView& bitmap, const std::string& path) {
  const std::size_t stride = static_cast<std::size_t>(bitmap.width) * 3;
  std::vector<std::uint8_t> rgb(stride * static_cast<std::size_t>(bitmap.height));
  std::uint8_t* out = rgb.data();
  for (int y = 0; y < bitmap.height; ++y)
    for (int x = 0; x < bitmap.width; ++x) {
      const std::uint32_t px = bitmap.at(x, y);
      *out++ = static_cast<std::uint8_t>(px >> 16);
      *out++ = static_cast<std::uint8_t>(px >> 8);
      *out++ = static_cast<std::uint8_t>(px);
    }
  const std::vector<std::uint8_t> file =
      media::encodePng(bitmap.width, bitmap.height, media::PngChannels::rgb, rgb, stride);
  if (file.empty()) return false;
  std::unique_ptr<std::FILE, decltype(&std::fclose)> f(std::fopen(path.c_str(), "wb"), &std::fclose);
  // Flushed here so that an error in writing the buffered bytes reaches the result: the deleter
  // ignores what fclose returns.
  return f && std::fwrite(file.data(), 1, file.size(), f.get()) == file.size() && std::fflush(f.get()) == 0;
}

}  // namespace render
