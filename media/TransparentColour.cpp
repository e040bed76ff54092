/*
 * Makes one colour of a picture transparent by clearing the alpha of matching pixels.
 */
#include "media/TransparentColour.h"

namespace media {

tk::Image withLowerLeftColourClear(tk::Image image) {
  if (image.frames.empty() || image.width <= 0 || image.height <= 0) return image;
  // Setting full alpha on both sides compares colours alone, whatever alpha the pixels had.
  const std::uint32_t key = image.pixel(0, image.height - 1) | 0xFF000000u;
  for (tk::Frame& frame : image.frames)
    for (std::uint32_t& p : frame.pixels)
      if ((p | 0xFF000000u) == key) p &= 0x00FFFFFFu;
  return image;
}

}  // namespace media
