#pragma once
// Decodes an uncompressed 24-bit Windows bitmap held in memory.
#include <cstdint>
#include <span>

#include "toolkit/Image.h"

namespace media {

// Returns a one-frame opaque picture. Rows may be stored bottom-up (the usual case)
// or top-down (negative height). Throws std::runtime_error on anything else.
tk::Image decodeBmp(std::span<const std::uint8_t> bytes);

}  // namespace media
