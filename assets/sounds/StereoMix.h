#pragma once
// A stereo piece built from parts: each part is rendered into a mono track of its own, then
// laid into the left and right tracks at a place in the stereo field (equal-power pan), with an
// optional small delay of one side for width. Looping pieces wrap what runs past their end.
#include <cmath>
#include <numbers>

#include "Pieces.h"

namespace synth {

class StereoMix {
 public:
  StereoMix(int rate, double seconds, bool looping = false)
      : left_(rate, seconds, looping), right_(rate, seconds, looping) {}

  // A silent part as long as the piece, to render one voice into.
  Track part() const { return Track(left_.rate, left_.seconds(), left_.loops); }

  // pan from -1 (left) to 1 (right); a positive `widthSeconds` delays the right side.
  void add(const Track& part, double pan, double level = 1.0, double widthSeconds = 0) {
    const double angle = (pan + 1) * std::numbers::pi / 4;
    const double toLeft = std::cos(angle) * level, toRight = std::sin(angle) * level;
    const auto delay = static_cast<std::size_t>(widthSeconds * part.rate + 0.5);
    for (std::size_t i = 0; i < part.samples.size(); ++i) {
      left_.add(i, part.samples[i] * toLeft);
      right_.add(i + delay, part.samples[i] * toRight);
    }
  }

  Channels channels() && { return {std::move(left_), std::move(right_)}; }
  int rate() const { return left_.rate; }

 private:
  Track left_, right_;
};

}  // namespace synth
