#include "ReferenceConversion.h"

#include <algorithm>
#include <array>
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

// One stored sample as the wave format defines PCM, on the device's 16-bit scale (full scale
// 32768): an 8-bit sample is an unsigned byte, 0 the lowest level, 128 silence and 255 the
// highest; a 16-bit sample is a two's-complement number stored low byte first.
std::int64_t pcmLevel(const std::uint8_t* sample, int bitsPerSample) {
  if (bitsPerSample == 8) return std::lround((sample[0] - 128.0) / 128.0 * 32768.0);
  const std::int64_t stored = sample[0] + 256 * sample[1];
  return stored < 32768 ? stored : stored - 65536;
}

using Levels = std::array<std::int64_t, kDeviceChannels>;

// The whole sound decoded, a frame of device channels per stored frame: a frame is `blockAlign`
// bytes holding its channels' samples in turn, left first; a mono sample feeds both channels.
std::vector<Levels> decodedFrames(const Sound& sound) {
  const WaveFormat& f = sound.format;
  const std::size_t sampleBytes = f.bitsPerSample / 8;
  std::vector<Levels> frames(sound.samples.size() / f.blockAlign);
  for (std::size_t i = 0; i < frames.size(); ++i) {
    const std::uint8_t* frame = sound.samples.data() + i * f.blockAlign;
    for (int channel = 0; channel < kDeviceChannels; ++channel) {
      const std::size_t stored = f.channels == 1 ? 0 : static_cast<std::size_t>(channel);
      frames[i][channel] = pcmLevel(frame + stored * sampleBytes, f.bitsPerSample);
    }
  }
  return frames;
}

// Linear interpolation between each source frame and the next (the last frame holds), kept
// exact in integers at 44100 times the sample scale; `scale` takes that factor and the gain off.
void convertFrames(const std::vector<Levels>& source, std::uint32_t rate, const double (&scale)[kDeviceChannels],
                   std::vector<std::int16_t>& out) {
  const std::size_t last = source.size() - 1;
  SourcePosition at(rate);
  for (std::size_t i = 0; i < out.size(); i += kDeviceChannels, at.advance()) {
    const Levels& a = source[at.frame()];
    const Levels& b = source[std::min(at.frame() + 1, last)];
    for (int channel = 0; channel < kDeviceChannels; ++channel) {
      const std::int64_t value = a[channel] * kDeviceRate + (b[channel] - a[channel]) * at.fraction();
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

  const std::vector<Levels> source = decodedFrames(sound);
  std::vector<std::int16_t> out(samplesForFrames(deviceFrameCount(source.size(), f.samplesPerSec)));
  convertFrames(source, f.samplesPerSec, scale, out);
  return out;
}

}  // namespace snd
