#pragma once
// How much memory one loaded library may take. Each sound counts against the limit with its
// samples and kSoundOverhead, so the bound holds whatever the file's layout: one long sound or
// millions of one-byte ones. Once the sounds counted pass the limit, the library holds the
// sounds before and one empty place that stands for all the sounds beyond, and attaching it
// fails with "CreateSoundBuffer Failed", as a sound buffer that cannot get its memory would.
// A load holds the new library next to the one attached before, so the sounds, the places and
// the voices together never take more than twice the limit. The game's own library is 4.3 MB
// today and may grow to about 24 MB.
#include <cstddef>

namespace snd {

inline constexpr std::size_t kLibraryByteLimit = std::size_t{256} << 20;  // 256 MiB

// What a sound costs besides its samples: the sound with its shared block, the allocator's
// rounding of the samples, its place in the library with the list's growth, and the voice
// attaching makes for it; about 280 bytes on a 64-bit system (VoicePlayer.cpp checks), taken
// with room to spare.
inline constexpr std::size_t kSoundOverhead = 512;

}  // namespace snd
