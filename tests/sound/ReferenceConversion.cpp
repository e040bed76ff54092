#include "ReferenceConversion.h"

#include <algorithm>
#include <cmath>

#include "sound/ChannelGains.h"
#include "sound/DeviceFormat.h"
#include "sound/VoiceFormatCheck.h"

namespace snd {
namespace {

// Clips to 16 bits and rounds half away from zero, without branches: audio changes sign
// too often for a branch on it to be predicted.
std::int16_t toSample(double value) {
  const double low = value < -32768.0 ? -32768.0 : value;
  const double clipped = low > 32767.0 ? 32767.0 : low;
  return static_cast<std::int16_t>(static_cast<std::int32_t>(clipped + std::copysign(0.5, clipped)));
}

// Walks the source at `rate` / 44100 frames per output frame, exactly: output frame i sits at
// source frame (i * rate) / 44100, and the remainder is the interpolation weight.
class SourcePosition {
 public:
  explicit SourcePosition(std::uint32_t rate) : rate_(rate) {}
  void advance() {
    fraction_ += rate_;
    while (fraction_ >= kDeviceRate) {
      fraction_ -= kDeviceRate;
      ++frame_;
    }
  }
  std::size_t frame() const { return frame_; }
  std::int64_t fraction() const { return fraction_; }

 private:
  std::uint32_t rate_;
  std::size_t frame_ = 0;
  std::uint32_t fraction_ = 0;
};

// One channel of a stored frame on the 16-bit scale: 8-bit samples are unsigned around 128,
// 16-bit ones signed little-endian; mono gives the same value on both channels.
template <int Bits, int Channels>
std::int64_t sampleOf(const std::uint8_t* frame, int channel) {
  const std::uint8_t* at = frame + (Channels == 2 ? channel * (Bits / 8) : 0);
  if constexpr (Bits == 8)
    return (at[0] - 128) * 256;
  else
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(at[0] | (at[1] << 8)));
}

// Linear interpolation between each source frame and the next (the last frame holds), kept
// exact in integers at 44100 times the sample scale; `scale` takes that factor and the gain off.
template <int Bits, int Channels>
void convertFrames(const Sound& sound, const double (&scale)[kDeviceChannels], std::vector<std::int16_t>& out) {
  constexpr std::size_t kFrameBytes = Bits / 8 * Channels;
  const std::uint8_t* data = sound.samples.data();
  const std::size_t last = sound.samples.size() / kFrameBytes - 1;
  SourcePosition at(sound.format.samplesPerSec);
  for (std::size_t i = 0; i < out.size(); i += kDeviceChannels, at.advance()) {
    const std::uint8_t* a = data + at.frame() * kFrameBytes;
    const std::uint8_t* b = data + std::min(at.frame() + 1, last) * kFrameBytes;
    for (int channel = 0; channel < kDeviceChannels; ++channel) {
      const std::int64_t from = sampleOf<Bits, Channels>(a, channel);
      const std::int64_t to = sampleOf<Bits, Channels>(b, channel);
      const std::int64_t value = from * kDeviceRate + (to - from) * at.fraction();
      out[i + channel] = toSample(static_cast<double>(value) * scale[channel]);
    }
  }
}

}  // namespace

std::size_t deviceFrameCount(std::size_t sourceFrames, std::uint32_t sourceRate) {
  const std::uint64_t scaled = static_cast<std::uint64_t>(sourceFrames) * kDeviceRate;
  return static_cast<std::size_t>((scaled + sourceRate - 1) / sourceRate);
}

std::vector<std::int16_t> referenceConversion(const Sound& sound) {
  checkVoiceFormat(sound);
  const WaveFormat& f = sound.format;
  const ChannelGains gains = channelGains(sound.pan, sound.volume);
  const double scale[kDeviceChannels] = {gains.left / kDeviceRate, gains.right / kDeviceRate};

  std::vector<std::int16_t> out(
      samplesForFrames(deviceFrameCount(sound.samples.size() / f.blockAlign, f.samplesPerSec)));
  const bool stereo = f.channels == 2;
  if (f.bitsPerSample == 8)
    stereo ? convertFrames<8, 2>(sound, scale, out) : convertFrames<8, 1>(sound, scale, out);
  else
    stereo ? convertFrames<16, 2>(sound, scale, out) : convertFrames<16, 1>(sound, scale, out);
  return out;
}

}  // namespace snd
