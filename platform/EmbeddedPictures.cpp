/*
 * Decodes a built-in picture the first time its slot is asked for and hands out the same shared
 * image afterwards; `decodeAll` fills the cache ahead of use.
 */
#include "platform/EmbeddedPictures.h"

#include "assets/art/PictureFiles.h"
#include "media/BmpDecoder.h"
#include "media/GifDecoder.h"

namespace plat {

tk::ImageRef EmbeddedPictures::operator()(std::string_view slot) {
  std::lock_guard lock(mutex_);
  if (auto it = decoded_.find(slot); it != decoded_.end()) return it->second;
  auto bytes = assets::pictureFile(slot);
  if (bytes.empty()) return nullptr;
  // The length test comes first so that shorter data is not read past its end.
  const bool gif = bytes.size() >= 3 && bytes[0] == 'G' && bytes[1] == 'I' && bytes[2] == 'F';
  auto image = std::make_shared<const tk::Image>(gif ? media::decodeGifLayered(bytes) : media::decodeBmp(bytes));
  decoded_.emplace(std::string(slot), image);
  return image;
}

void EmbeddedPictures::decodeAll() {
  for (std::string_view slot : assets::pictureNames()) (*this)(slot);
}

}  // namespace plat
