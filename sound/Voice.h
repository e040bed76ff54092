#pragma once
// One sound ready to play: its samples in the device format, a position and a play state.
// A voice that plays to its end stops and goes back to its start; a stopped voice keeps its place.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace snd {

class Voice {
 public:
  // Interleaved left/right samples at 44100 Hz.
  explicit Voice(std::vector<std::int16_t> samples) : samples_(std::move(samples)) {}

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
  std::size_t position() const { return position_; }  // in frames
  std::size_t frameCount() const { return samples_.size() / 2; }

  // Adds the next frames of the voice to `mix` (interleaved stereo) and advances.
  void mixInto(std::span<std::int32_t> mix);

 private:
  enum class State { Stopped, Once, Looping };

  std::vector<std::int16_t> samples_;
  std::size_t position_ = 0;
  State state_ = State::Stopped;
};

}  // namespace snd
