#pragma once
// How much sample data one loaded library may hold. A library whose sounds together pass it
// keeps the places of the sounds beyond but not their samples, and attaching it fails with
// "CreateSoundBuffer Failed", as a sound buffer that cannot get its memory would. The game's own
// library is 4.3 MB today and may grow to about 24 MB; a load holds the new library next to the
// voices attached before, so the worst case stays near twice this.
#include <cstddef>

namespace snd {

inline constexpr std::size_t kLibrarySampleByteLimit = std::size_t{256} << 20;  // 256 MiB

}  // namespace snd
