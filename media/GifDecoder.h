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

// The same picture as a layered animation, which holds each frame's rectangle only: a fraction of
// the memory for animations whose later frames are small. Frames that restore what was beneath
// them cannot be layered; such a picture comes back fully composited.
tk::Image decodeGifLayered(std::span<const std::uint8_t> bytes);

}  // namespace media
