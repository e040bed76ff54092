#pragma once
// Decodes a (possibly animated) GIF held in memory.
#include <cstdint>
#include <span>

#include "toolkit/Image.h"

namespace media {

// Returns every frame fully composited onto the frames before it, honouring each frame's
// disposal; pixels of the transparent palette index, and pixels no frame has painted yet,
// have alpha 0. Frame delays are in milliseconds. Throws std::runtime_error on bad input.
tk::Image decodeGif(std::span<const std::uint8_t> bytes);

}  // namespace media
