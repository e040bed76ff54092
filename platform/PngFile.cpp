/*
 * Converts a surface to 24-bit RGB, encodes it as a PNG in memory and only then opens the file, so
 * a failed conversion or encoding leaves an existing file untouched.
 */
#include "platform/PngFile.h"

#include <cstdio>
#include <memory>

#include "media/PngEncoder.h"

namespace plat {

bool savePng(SDL_Surface* surface, const std::string& path) {
  std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> rgb(
      SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGB24, 0), &SDL_FreeSurface);
  if (!rgb) return false;
  const auto* pixels = static_cast<const std::uint8_t*>(rgb->pixels);
  // SDL may pad rows, so the stride can exceed three bytes a pixel.
  const std::size_t stride = static_cast<std::size_t>(rgb->pitch);
  const std::vector<std::uint8_t> file = media::encodePng(rgb->w, rgb->h, media::PngChannels::rgb,
                                                          {pixels, stride * static_cast<std::size_t>(rgb->h)}, stride);
  if (file.empty()) return false;
  std::unique_ptr<std::FILE, decltype(&std::fclose)> f(std::fopen(path.c_str(), "wb"), &std::fclose);
  // Flushing here brings out late write errors, since the result of fclose is dropped.
  return f && std::fwrite(file.data(), 1, file.size(), f.get()) == file.size() && std::fflush(f.get()) == 0;
}

}  // namespace plat
