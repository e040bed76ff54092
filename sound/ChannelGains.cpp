/*
 * Takes the pan's cut off the volume of one channel and turns both results into linear factors:
 * pan 600 with volume -1400 gives the left 10^(-2000/2000) = 0.1.
 */
#include "sound/ChannelGains.h"

#include <algorithm>
#include <cmath>

#include "sound/VoiceFormatCheck.h"

namespace snd {

double gainOf(std::int32_t hundredthsOfDb) {
  if (hundredthsOfDb <= kSilentVolume) return 0.0;
  return std::pow(10.0, std::min(hundredthsOfDb, 0) / 2000.0);
}

ChannelGains channelGains(std::int32_t pan, std::int32_t volume) {
  const std::int64_t leftCut = std::max(pan, 0);
  const std::int64_t rightCut = -std::min(pan, 0);
  // The difference stays in 64 bits until it is clamped, so a very low volume cannot wrap.
  const auto clampToSilence = [](std::int64_t v) {
    return static_cast<std::int32_t>(std::max<std::int64_t>(v, kSilentVolume));
  };
  return {gainOf(clampToSilence(volume - leftCut)), gainOf(clampToSilence(volume - rightCut))};
}

}  // namespace snd
