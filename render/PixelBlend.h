#pragma once
// Pictures (ARGB) put over a target's pixels row by row, as SDL blends them: an opaque pixel
// replaces the target's, a clear one leaves it, the others are mixed by alpha / 256.
#include <cstdint>

namespace render {

// One picture pixel over one target pixel.
std::uint32_t pixelOver(std::uint32_t picture, std::uint32_t target);

// `n` picture pixels over the target's, eight at a time where all are opaque (copied) or all clear
// (passed over), so that a mostly opaque picture costs little more than a copy.
void rowOver(const std::uint32_t* picture, std::uint32_t* target, int n);

// `n` picture pixels over one opaque colour, into `target`: what rowOver gives over a row of it.
void rowOverColour(const std::uint32_t* picture, std::uint32_t colour, std::uint32_t* target, int n);

}  // namespace render
