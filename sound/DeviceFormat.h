#pragma once
// The one format every voice is converted to and the device plays: 44100 Hz, 16 bits, 2 channels.
#include <cstddef>

namespace snd {

inline constexpr int kDeviceRate = 44100;
inline constexpr int kDeviceChannels = 2;
inline constexpr int kDeviceBitsPerSample = 16;

// Frames are interleaved left/right int16 pairs.
constexpr std::size_t samplesForFrames(std::size_t frames) { return frames * kDeviceChannels; }

}  // namespace snd
