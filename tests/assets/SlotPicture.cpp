/*
 * Chooses the BMP or GIF decoder by a file's first bytes, not its slot name; lengths are checked
 * first, so an empty file reaches the throw.
 */
#include "SlotPicture.h"

#include <stdexcept>
#include <string>

#include "assets/art/PictureFiles.h"
#include "media/BmpDecoder.h"
#include "media/GifDecoder.h"

tk::Image decodeSlot(std::string_view slot) {
  const auto bytes = assets::pictureFile(slot);
  if (bytes.size() >= 2 && bytes[0] == 'B' && bytes[1] == 'M') return media::decodeBmp(bytes);
  if (bytes.size() >= 3 && bytes[0] == 'G' && bytes[1] == 'I' && bytes[2] == 'F') return media::decodeGif(bytes);
  throw std::runtime_error("no picture for slot " + std::string(slot));
}
