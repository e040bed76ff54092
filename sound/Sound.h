#pragma once
// One sound of a library: its wave format, name, stored pan and volume, and its raw samples.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "sound/WaveFormat.h"

namespace snd {

struct Sound {
  WaveFormat format;
  std::string name;                   // up to 11 characters; the game never uses it
  std::int32_t pan = 0;               // hundredths of a dB; negative = left, positive = right
  std::int32_t volume = 0;            // hundredths of a dB of attenuation; 0 = full, -10000 = silence
  std::vector<std::uint8_t> samples;  // in `format`
};

// A loaded sound, shared by the library and the voices made from it; it never changes once read.
// Null stands for the sounds past the library's limit, which are not held (LibraryLimits.h).
using SharedSound = std::shared_ptr<const Sound>;

}  // namespace snd
