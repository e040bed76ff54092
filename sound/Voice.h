#pragma once
// One sound ready to play: it shares the sound's samples as the file gave them (8 or 16 bits,
// mono or stereo, any accepted rate) and converts them while it plays to the device's 44100 Hz
// 16-bit stereo, with the sound's stored volume and pan. The position is a source frame and a
// phase in 1/44100 parts of a frame, so the rate steps stay exact however long the sound plays.
// A voice that plays to its end stops and goes back to its start; a stopped voice keeps its place.
#include <cstddef>
#include <cstdint>
#include <span>

#include "sound/DeviceFormat.h"
#include "sound/Sound.h"

namespace snd {

class Voice {
 public:
  // The sound must have passed checkVoiceFormat.
  explicit Voice(SharedSound sound);

  // Plays once from the current position; a playing voice goes on unchanged.
  void play();
  // Restarts from the beginning, once.
  void replay();
  // Plays from the current position, wrapping at the end without end.
  void playLooped();
  // Stops where it is.
  void stop() { state_ = State::Stopped; }

  bool playing() const { return state_ != State::Stopped; }
  bool looping() const { return state_ == State::Looping; }

  // Adds the next mix.size() / 2 device frames of the voice to `mix` (interleaved stereo) and advances.
  void mixInto(std::span<std::int32_t> mix);

 private:
  enum class State { Stopped, Once, Looping };
  using MixFrames = void (Voice::*)(std::int32_t* to, std::size_t frames);

  template <int Bits, int Channels>
  void mixFrames(std::int32_t* to, std::size_t frames);
  template <int Bits, int Channels>
  void mixRun(std::int32_t* to, std::size_t count);
  template <int Bits, int Channels>
  void mixSameRateRun(std::int32_t* to, std::size_t count);
  std::size_t framesBeforeLast() const;
  static MixFrames mixFramesFor(const WaveFormat& format);
  void advance();
  void passTheEnd();

  SharedSound sound_;
  const std::uint8_t* data_;
  std::size_t frames_;
  MixFrames mixFrames_;
  std::uint32_t step_;             // whole source frames per device frame
  std::uint32_t stepFraction_;     // and the 1/44100 parts beyond them
  double scale_[kDeviceChannels];  // channel gain over 44100, the scale of the interpolation sums

  std::size_t frame_ = 0;
  std::uint32_t phase_ = 0;  // 0 .. 44099
  State state_ = State::Stopped;
};

}  // namespace snd
