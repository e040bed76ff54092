#pragma once
// Encodes a canvas as an uncompressed 24-bit Windows bitmap (rows bottom-up, padded to 4 bytes).
#include <cstdint>
#include <vector>

#include "assets/art/Canvas.h"

namespace art {

std::vector<std::uint8_t> encodeBmp(const Canvas& canvas);

}  // namespace art
