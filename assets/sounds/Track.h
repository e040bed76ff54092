#pragma once
// A mono buffer the synthesizer mixes notes into. A looping track wraps whatever runs past its
// end back onto its start, so a piece rendered into it repeats without a seam.
#include <cstddef>
#include <vector>

namespace synth {

struct Track {
  Track(int sampleRate, double seconds, bool looping = false)
      : rate(sampleRate), loops(looping), samples(static_cast<std::size_t>(seconds * sampleRate + 0.5), 0.0) {}

  void add(std::size_t index, double value) {
    if (index < samples.size())
      samples[index] += value;
    else if (loops)
      samples[index % samples.size()] += value;
  }
  std::size_t at(double seconds) const { return static_cast<std::size_t>(seconds * rate + 0.5); }
  double seconds() const { return static_cast<double>(samples.size()) / rate; }

  int rate;
  bool loops;
  std::vector<double> samples;
};

}  // namespace synth
