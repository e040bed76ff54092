#pragma once
// Turns a stored volume and pan (hundredths of a dB) into linear gains for the two channels.
// A negative pan attenuates the right channel by |pan|, a positive pan the left; the volume
// attenuates both. 10000 hundredths of a dB or more of attenuation is silence.
#include <cstdint>

namespace snd {

struct ChannelGains {
  double left = 1.0;
  double right = 1.0;
};

// Linear amplitude of an attenuation of `hundredthsOfDb` (0 or negative): 10^(v/2000).
double gainOf(std::int32_t hundredthsOfDb);

ChannelGains channelGains(std::int32_t pan, std::int32_t volume);

}  // namespace snd
