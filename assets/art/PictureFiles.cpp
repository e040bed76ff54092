#include "assets/art/PictureFiles.h"

#include <algorithm>

#include "assets/art/EmbeddedPictures.h"

namespace assets {

std::span<const std::uint8_t> pictureFile(std::string_view slotName) {
  const auto files = embedded::files();
  const auto it =
      std::lower_bound(files.begin(), files.end(), slotName,
                       [](const embedded::EmbeddedFile& f, std::string_view name) { return f.name < name; });
  if (it == files.end() || it->name != slotName) return {};
  return it->bytes;
}

std::vector<std::string_view> pictureNames() {
  std::vector<std::string_view> names;
  for (const embedded::EmbeddedFile& f : embedded::files()) names.push_back(f.name);
  return names;
}

}  // namespace assets
