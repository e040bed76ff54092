#pragma once
// Turns rendered tracks into a library sound: no DC, scaled to a chosen peak, quantized to PCM.
#include <cstdint>
#include <string>

#include "Pieces.h"
#include "sound/Sound.h"

namespace synth {

struct SoundSettings {
  std::uint16_t bits;
  double peak;  // of full scale; 0 keeps silence silent
  std::int32_t pan = 0;
  std::int32_t volume = 0;
};

snd::Sound encode(Channels channels, const std::string& name, const SoundSettings& settings);

}  // namespace synth
