#pragma once
// The reference the mixer is checked against: converts a whole sound at once to the device
// format (44100 Hz, 16 bits, stereo), resampling linearly from an exact integer position and
// applying its stored volume and pan, as the player did before it converted while playing. The
// samples are decoded from the PCM definition itself, not by the mixer's code.
#include <cstdint>
#include <vector>

#include "sound/Sound.h"

namespace snd {

// Output frames for `sourceFrames` at `sourceRate`: rounded up, so every sound keeps at least one frame.
std::size_t deviceFrameCount(std::size_t sourceFrames, std::uint32_t sourceRate);

// Interleaved left/right samples. Throws like checkVoiceFormat for a sound it cannot take.
std::vector<std::int16_t> referenceConversion(const Sound& sound);

}  // namespace snd
