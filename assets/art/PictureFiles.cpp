/*
 * Finds embedded pictures by binary search, which needs the embedded table sorted by name; the
 * name lists keep that table's order.
 */
#include "assets/art/PictureFiles.h"

#include <algorithm>

#include "assets/art/EmbeddedPictures.h"

namespace assets {

std::span<const std::uint8_t> pictureFile(std::string_view slotName) {
  const auto files = embedded::files();
  const auto it =
      std::lower_bound(files.begin(), files.end(), slotName,
                       [](const embedded::EmbeddedFile& f, std::string_view name) { return f.name < name; });
  // The search stops at the first name not less than the one asked for, which may be a different
  // picture, so equality is checked too.
  if (it == files.end() || it->name != slotName) return {};
  return it->bytes;
}

namespace {

std::vector<std::string_view> namesWhere(bool doubleSize) {
  std::vector<std::string_view> names;
  for (const embedded::EmbeddedFile& f : embedded::files())
    if (f.name.ends_with(kDoubleSize) == doubleSize) names.push_back(f.name);
  return names;
}

}  // namespace

std::vector<std::string_view> pictureNames() { return namesWhere(false); }

std::vector<std::string_view> doubleSizePictureNames() { return namesWhere(true); }

}  // namespace assets
