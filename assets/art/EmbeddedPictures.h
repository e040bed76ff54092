#pragma once
// The table that the build generates from the drawn picture files (see EmbedFiles.cpp).
// Private to zandrevo_pictures: use PictureFiles.h.
#include <cstdint>
#include <span>
#include <string_view>

namespace assets::embedded {

struct EmbeddedFile {
  std::string_view name;  // the slot name: the file name without its extension
  std::span<const std::uint8_t> bytes;
};

// Sorted by name.
std::span<const EmbeddedFile> files();

}  // namespace assets::embedded
