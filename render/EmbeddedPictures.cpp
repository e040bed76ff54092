/*
 * Finds a slot's file bytes, picks the decoder by their first three, and shares the images through
 * a map under one mutex.
 */
#include "render/EmbeddedPictures.h"

#include <cstdint>
#include <span>

#include "assets/art/PictureFiles.h"
#include "media/BmpDecoder.h"
#include "media/GifDecoder.h"

namespace render {

namespace {

bool twiceSize(std::string_view slot) { return slot.ends_with("@2x"); }

}  // namespace

tk::ImageRef EmbeddedPictures::decode(std::string_view slot) const {
  auto bytes = assets::pictureFile(slot);
  if (bytes.empty()) return nullptr;
  const bool gif = bytes.size() >= 3 && bytes[0] == 'G' && bytes[1] == 'I' && bytes[2] == 'F';
  auto image = std::make_shared<const tk::Image>(gif ? media::decodeGifLayered(bytes) : media::decodeBmp(bytes));
  // Twice-size slots read these bytes again on their next call, so they must stay readable after
  // release.
  if (release_) release_(bytes);
  return image;
}

tk::ImageRef EmbeddedPictures::operator()(std::string_view slot) {
  if (twiceSize(slot)) return decode(slot);
  // Held while decoding, so a second thread wanting the same slot waits and finds it decoded.
  std::lock_guard lock(mutex_);
  if (auto it = decoded_.find(slot); it != decoded_.end()) return it->second;
  tk::ImageRef image = decode(slot);
  if (image) decoded_.emplace(std::string(slot), image);
  return image;
}

void EmbeddedPictures::decodeAll() {
  // Locks anew for each slot, so other threads can get pictures in between.
  for (std::string_view slot : assets::pictureNames()) (*this)(slot);
}

}  // namespace render
