#include "sound/Voice.h"

#include <algorithm>
#include <cmath>

#include "sound/ChannelGains.h"
#include "sound/DeviceFormat.h"

namespace snd {
namespace {

// Rounds half away from zero and clips to 16 bits, without branches: audio changes sign too
// often for a branch on it to be predicted. Rounding before clipping gives the same result as
// clipping first; `value` never leaves the int32 range, as the gains are at most 1.
std::int32_t toSample(double value) {
  return std::clamp(static_cast<std::int32_t>(value + std::copysign(0.5, value)), -32768, 32767);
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

// One device frame interpolated between the source frames `a` and `b`, `phase` / 44100 of the way.
template <int Bits, int Channels>
[[gnu::always_inline]] inline double interpolated(const std::uint8_t* a, const std::uint8_t* b, double phase,
                                                  int channel) {
  const double from = sampleOf<Bits, Channels>(a, channel);
  return from * kDeviceRate + (sampleOf<Bits, Channels>(b, channel) - from) * phase;
}

// Adds the frame interpolated between `a` and `b` to the mix at `to`, each channel at its gain.
template <int Bits, int Channels>
[[gnu::always_inline]] inline void mixFrame(const std::uint8_t* a, const std::uint8_t* b, double phase,
                                            const double (&scale)[kDeviceChannels], std::int32_t* to) {
  for (int channel = 0; channel < kDeviceChannels; ++channel)
    to[channel] += toSample(interpolated<Bits, Channels>(a, b, phase, channel) * scale[channel]);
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

// Moves on by one device frame.
void Voice::advance() {
  phase_ += stepFraction_;
  frame_ += step_;
  if (phase_ >= kDeviceRate) {
    phase_ -= kDeviceRate;
    ++frame_;
  }
  passTheEnd();
}

// Past the last frame a single play stops and rewinds; a loop carries its phase over into the
// start, so the loop lasts exactly the sound's length.
void Voice::passTheEnd() {
  if (frame_ < frames_) return;
  if (state_ == State::Looping) {
    frame_ %= frames_;
  } else {
    frame_ = 0;
    phase_ = 0;
    state_ = State::Stopped;
  }
}

// Device frames from here on whose source frame lies before the last one, so that the frame
// after it is there to interpolate towards.
std::size_t Voice::framesBeforeLast() const {
  const std::uint64_t rate = static_cast<std::uint64_t>(step_) * kDeviceRate + stepFraction_;
  const std::uint64_t now = static_cast<std::uint64_t>(frame_) * kDeviceRate + phase_;
  const std::uint64_t lastStart = static_cast<std::uint64_t>(frames_ - 1) * kDeviceRate;
  return now < lastStart ? static_cast<std::size_t>((lastStart - now + rate - 1) / rate) : 0;
}

// Linear interpolation between each source frame and the next, exact on a scale of 44100 times
// the sample value; `scale_` takes that factor and the gain off. Most frames go through the
// plain run; from the last source frame on, a loop interpolates towards its first frame and a
// single play holds the last.
template <int Bits, int Channels>
void Voice::mixFrames(std::int32_t* to, std::size_t frames) {
  constexpr std::size_t kFrameBytes = Bits / 8 * Channels;
  while (frames > 0 && playing()) {
    const std::size_t run = std::min(frames, framesBeforeLast());
    if (run > 0) {
      if (step_ == 1 && stepFraction_ == 0)
        mixSameRateRun<Bits, Channels>(to, run);
      else
        mixRun<Bits, Channels>(to, run);
      to += kDeviceChannels * run;
      frames -= run;
      passTheEnd();  // above 88200 Hz a step can go from before the last frame to beyond it
      continue;
    }
    const std::uint8_t* a = data_ + frame_ * kFrameBytes;
    const std::uint8_t* b = looping() ? data_ : a;
    mixFrame<Bits, Channels>(a, b, phase_, scale_, to);
    to += kDeviceChannels;
    --frames;
    advance();
  }
}

// `count` frames that stay before the last source frame: no end and no wrap to watch for.
template <int Bits, int Channels>
void Voice::mixRun(std::int32_t* to, std::size_t count) {
  constexpr std::size_t kFrameBytes = Bits / 8 * Channels;
  std::size_t frame = frame_;
  std::uint32_t phase = phase_;
  for (std::size_t i = 0; i < count; ++i, to += kDeviceChannels) {
    const std::uint8_t* a = data_ + frame * kFrameBytes;
    mixFrame<Bits, Channels>(a, a + kFrameBytes, phase, scale_, to);
    phase += stepFraction_;
    frame += step_;
    const bool carry = phase >= kDeviceRate;
    phase -= carry ? kDeviceRate : 0;
    frame += carry;
  }
  frame_ = frame;
  phase_ = phase;
}

// The run at the device's own rate: the phase stays 0, so each frame is its source frame and the
// next one adds nothing. The product is the one the interpolation forms, so the result is the same
// bit for bit; only the read of the next frame and the step arithmetic go.
template <int Bits, int Channels>
void Voice::mixSameRateRun(std::int32_t* to, std::size_t count) {
  constexpr std::size_t kFrameBytes = Bits / 8 * Channels;
  const std::uint8_t* frame = data_ + frame_ * kFrameBytes;
  for (std::size_t i = 0; i < count; ++i, frame += kFrameBytes, to += kDeviceChannels)
    for (int channel = 0; channel < kDeviceChannels; ++channel)
      to[channel] += toSample(sampleOf<Bits, Channels>(frame, channel) * kDeviceRate * scale_[channel]);
  frame_ += count;
}

}  // namespace snd
