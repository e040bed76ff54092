#pragma once
// Mixes the playing voices into interleaved stereo int16: summed, then clipped.
// Allocates nothing and locks nothing; the caller holds whatever lock guards the voices.
#include <cstdint>
#include <span>

#include "sound/Voice.h"

namespace snd {

// Renders out.size() / 2 frames and advances every playing voice by that much.
void mixVoices(std::span<Voice> voices, std::span<std::int16_t> out);

}  // namespace snd
