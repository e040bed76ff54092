#include "render/EmbeddedPictures.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <span>

#include "assets/art/PictureFiles.h"
#include "media/BmpDecoder.h"
#include "media/GifDecoder.h"

namespace render {

namespace {

bool twiceSize(std::string_view slot) { return slot.ends_with("@2x"); }

// The picture files lie in the program's read-only data, 40 MB of it; every page read stays
// counted in the process's memory. Once decoded, the whole pages a file covers are given back:
// they are read again from the program file should the picture be decoded once more. False
// where the system refused, which costs memory only.
bool releaseFilePages(std::span<const std::uint8_t> bytes) {
  const long page = sysconf(_SC_PAGESIZE);
  if (page <= 0) return false;
  const auto size = static_cast<std::uintptr_t>(page);
  const auto start = reinterpret_cast<std::uintptr_t>(bytes.data());
  const std::uintptr_t begin = (start + size - 1) / size * size, end = (start + bytes.size()) / size * size;
  if (end <= begin) return true;
  return madvise(reinterpret_cast<void*>(begin), end - begin, MADV_DONTNEED) == 0;
}

}  // namespace

tk::ImageRef EmbeddedPictures::decode(std::string_view slot) {
  auto bytes = assets::pictureFile(slot);
  if (bytes.empty()) return nullptr;
  const bool gif = bytes.size() >= 3 && bytes[0] == 'G' && bytes[1] == 'I' && bytes[2] == 'F';
  auto image = std::make_shared<const tk::Image>(gif ? media::decodeGifLayered(bytes) : media::decodeBmp(bytes));
  releaseFilePages(bytes);
  return image;
}

tk::ImageRef EmbeddedPictures::operator()(std::string_view slot) {
  if (twiceSize(slot)) return decode(slot);
  std::lock_guard lock(mutex_);
  if (auto it = decoded_.find(slot); it != decoded_.end()) return it->second;
  tk::ImageRef image = decode(slot);
  if (image) decoded_.emplace(std::string(slot), image);
  return image;
}

void EmbeddedPictures::decodeAll() {
  for (std::string_view slot : assets::pictureNames()) (*this)(slot);
}

}  // namespace render
