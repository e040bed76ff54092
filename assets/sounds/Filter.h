#pragma once
// A state-variable filter whose band-pass output sweeps with a changing centre frequency.
#include <cmath>
#include <numbers>

namespace synth {

class BandPass {
 public:
  BandPass(int rate, double q) : rate_(rate), damping_(1.0 / q) {}

  double next(double input, double centre) {
    const double f = 2 * std::sin(std::numbers::pi * centre / rate_);
    low_ += f * band_;
    const double high = input - low_ - damping_ * band_;
    band_ += f * high;
    return band_;
  }

 private:
  int rate_;
  double damping_;
  double low_ = 0, band_ = 0;
};

}  // namespace synth
