#pragma once
// Converts a sound once to the device format (44100 Hz, 16 bits, stereo), resampling linearly
// and applying its stored volume and pan.
#include <cstdint>
#include <vector>

#include "sound/Sound.h"

namespace snd {

// Output frames for `sourceFrames` at `sourceRate`: rounded up, so every sound keeps at least one frame.
std::size_t deviceFrameCount(std::size_t sourceFrames, std::uint32_t sourceRate);

// Interleaved left/right samples. Throws like checkVoiceFormat for a sound it cannot take.
std::vector<std::int16_t> convertToDeviceFormat(const Sound& sound);

}  // namespace snd
