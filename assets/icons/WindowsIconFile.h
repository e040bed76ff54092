#pragma once
// A Windows icon file (.ico): several square pictures of one icon, each stored as a PNG file,
// which Windows reads from Vista on. The program's resources take it as the program's icon.
#include <cstdint>
#include <span>
#include <vector>

namespace art {

struct IconImage {
  int size = 0;                   // width and height in pixels, 1 to 256
  std::vector<std::uint8_t> png;  // the picture as a 32-bit RGBA PNG file
};

// The file's bytes: the directory of the images, in the order given, then their PNG files.
// Throws std::invalid_argument for no images, a size outside 1 to 256, or an empty PNG.
std::vector<std::uint8_t> windowsIconFile(std::span<const IconImage> images);

}  // namespace art
