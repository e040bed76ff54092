#pragma once
// Decides whether a sound can become a voice: PCM, 8 or 16 bits, mono or stereo, a rate the
// player resamples from, at least one whole frame, and pan and volume in the DirectSound ranges.
#include "sound/Sound.h"

namespace snd {

inline constexpr std::uint32_t kMinSampleRate = 100;
inline constexpr std::uint32_t kMaxSampleRate = 200000;
inline constexpr std::int32_t kSilentVolume = -10000;
inline constexpr std::int32_t kFullPan = 10000;

// Throws "CreateSoundBuffer Failed", "SetPan Failed" or "SetVolume Failed"; a null sound (one
// whose samples passed the library's limit) cannot get a buffer either.
void checkVoiceFormat(const Sound& sound);
void checkVoiceFormat(const SharedSound& sound);

}  // namespace snd
