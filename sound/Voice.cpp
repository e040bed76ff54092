#include "sound/Voice.h"

#include <cmath>

#include "sound/ChannelGains.h"
#include "sound/DeviceFormat.h"

namespace snd {
namespace {

// Clips to 16 bits and rounds half away from zero, without branches: audio changes sign
// too often for a branch on it to be predicted.
std::int32_t toSample(double value) {
  const double low = value < -32768.0 ? -32768.0 : value;
  const double clipped = low > 32767.0 ? 32767.0 : low;
  return static_cast<std::int32_t>(clipped + std::copysign(0.5, clipped));
}

// One channel of a stored frame on the 16-bit scale: 8-bit samples are unsigned around 128,
// 16-bit ones signed little-endian; mono gives the same value on both channels.
template <int Bits, int Channels>
double sampleOf(const std::uint8_t* frame, int channel) {
  const std::uint8_t* at = frame + (Channels == 2 ? channel * (Bits / 8) : 0);
  if constexpr (Bits == 8)
    return (at[0] - 128) * 256;
  else
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(at[0] | (at[1] << 8)));
}

}  // namespace

Voice::Voice(SharedSound sound)
    : sound_(std::move(sound)),
      data_(sound_->samples.data()),
      frames_(sound_->samples.size() / sound_->format.blockAlign),
      mixFrames_(mixFramesFor(sound_->format)),
      step_(sound_->format.samplesPerSec / kDeviceRate),
      stepFraction_(sound_->format.samplesPerSec % kDeviceRate) {
  const ChannelGains gains = channelGains(sound_->pan, sound_->volume);
  scale_[0] = gains.left / kDeviceRate;
  scale_[1] = gains.right / kDeviceRate;
}

Voice::MixFrames Voice::mixFramesFor(const WaveFormat& format) {
  if (format.bitsPerSample == 8) return format.channels == 2 ? &Voice::mixFrames<8, 2> : &Voice::mixFrames<8, 1>;
  return format.channels == 2 ? &Voice::mixFrames<16, 2> : &Voice::mixFrames<16, 1>;
}

void Voice::play() {
  if (!playing()) state_ = State::Once;
}

void Voice::replay() {
  frame_ = 0;
  phase_ = 0;
  state_ = State::Once;
}

void Voice::playLooped() { state_ = State::Looping; }

void Voice::mixInto(std::span<std::int32_t> mix) { (this->*mixFrames_)(mix.data(), mix.size() / 2); }

// Moves on by one device frame. At the end a single play stops and rewinds; a loop carries its
// phase over into the start, so the loop lasts exactly the sound's length.
void Voice::advance() {
  phase_ += stepFraction_;
  frame_ += step_;
  if (phase_ >= kDeviceRate) {
    phase_ -= kDeviceRate;
    ++frame_;
  }
  if (frame_ < frames_) return;
  if (state_ == State::Looping) {
    frame_ %= frames_;
  } else {
    frame_ = 0;
    phase_ = 0;
    state_ = State::Stopped;
  }
}

// Linear interpolation between each source frame and the next, exact on a scale of 44100 times
// the sample value; `scale_` takes that factor and the gain off. Past the last frame a loop
// interpolates towards its first frame, a single play holds the last.
template <int Bits, int Channels>
void Voice::mixFrames(std::int32_t* to, std::size_t frames) {
  constexpr std::size_t kFrameBytes = Bits / 8 * Channels;
  const std::size_t last = frames_ - 1;
  for (std::size_t done = 0; done < frames && playing(); ++done, to += kDeviceChannels) {
    const std::size_t next = frame_ < last ? frame_ + 1 : (looping() ? 0 : last);
    const std::uint8_t* a = data_ + frame_ * kFrameBytes;
    const std::uint8_t* b = data_ + next * kFrameBytes;
    const double phase = phase_;
    for (int channel = 0; channel < kDeviceChannels; ++channel) {
      const double from = sampleOf<Bits, Channels>(a, channel);
      const double value = from * kDeviceRate + (sampleOf<Bits, Channels>(b, channel) - from) * phase;
      to[channel] += toSample(value * scale_[channel]);
    }
    advance();
  }
}

}  // namespace snd
