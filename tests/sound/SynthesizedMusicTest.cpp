// The music of the synthesized library: full-band stereo, seamless where it loops, never
// clipped, and as loud as the effects it plays beside.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <iostream>
#include <numbers>
#include <numeric>
#include <vector>

#include "sound/SoundLibrary.h"
#include "tests/support/FourierTransform.h"

namespace snd::test {
namespace {

constexpr int kInGameMusic = 4, kTitleTheme = 10;
constexpr int kEffects[] = {2, 3, 6, 7, 9};

// Every sample of every channel on the -1..1 scale, interleaved.
std::vector<double> samplesOf(const Sound& s) {
  std::vector<double> out;
  if (s.format.bitsPerSample == 8) {
    for (std::uint8_t b : s.samples) out.push_back((b - 128) / 128.0);
  } else {
    for (std::size_t i = 0; i + 1 < s.samples.size(); i += 2)
      out.push_back(static_cast<std::int16_t>(s.samples[i] | s.samples[i + 1] << 8) / 32768.0);
  }
  return out;
}

// The sound's level as the player hears it: RMS in dB of full scale, less its stored attenuation.
double loudness(const Sound& s) {
  const auto v = samplesOf(s);
  const double power = std::inner_product(v.begin(), v.end(), v.begin(), 0.0) / v.size();
  return 10 * std::log10(power) + s.volume / 100.0;
}

// The share of the left channel's energy above `hz`, in dB, over Hann windows every half second.
double shareAbove(const Sound& s, double hz) {
  const auto v = samplesOf(s);
  const std::size_t channels = s.format.channels, frames = v.size() / channels, n = 4096;
  const std::size_t hop = s.format.samplesPerSec / 2;
  double high = 0, all = 0;
  for (std::size_t start = 0; start + n <= frames; start += hop) {
    std::vector<std::complex<double>> w(n);
    for (std::size_t i = 0; i < n; ++i)
      w[i] = v[(start + i) * channels] * (0.5 - 0.5 * std::cos(2 * std::numbers::pi * i / n));
    testing_support::fourierTransform(w);
    for (std::size_t k = 1; k < n / 2; ++k) {
      const double p = std::norm(w[k]);
      all += p;
      if (k * static_cast<double>(s.format.samplesPerSec) / n > hz) high += p;
    }
  }
  return 10 * std::log10(high / all);
}

class SynthesizedMusic : public testing::Test {
 protected:
  void SetUp() override { library.loadFromFile(ZANDREVO_SOUND_LIBRARY); }
  const Sound& sound(int n) const { return *library.sounds()[n]; }
  SoundLibrary library;
};

TEST_F(SynthesizedMusic, BothPiecesAreFullBandStereoWithHighsAboveElevenKilohertz) {
  for (int n : {kInGameMusic, kTitleTheme}) {
    const Sound& s = sound(n);
    EXPECT_EQ(s.format.samplesPerSec, 44100u) << s.name;
    EXPECT_EQ(s.format.channels, 2) << s.name;
    EXPECT_EQ(s.format.bitsPerSample, 16) << s.name;
    // Cymbals, shaker and glockenspiel: a 22050 Hz recording has nothing at all up there.
    const double highs = shareAbove(s, 11000);
    std::cout << s.name << ": " << highs << " dB of the energy above 11 kHz\n";
    EXPECT_GT(highs, -35) << s.name;
    EXPECT_LT(highs, -12) << s.name << " would sound like hiss";
  }
}

TEST_F(SynthesizedMusic, TheTitleLoopJoinsWithoutAStep) {
  const Sound& s = sound(kTitleTheme);
  const auto v = samplesOf(s);
  const std::size_t channels = s.format.channels;
  for (std::size_t c = 0; c < channels; ++c) {
    std::vector<double> steps;
    for (std::size_t i = c + channels; i < v.size(); i += channels) steps.push_back(std::abs(v[i] - v[i - channels]));
    std::nth_element(steps.begin(), steps.begin() + steps.size() / 2, steps.end());
    const double typical = steps[steps.size() / 2];
    const double seam = std::abs(v[c] - v[v.size() - channels + c]);
    EXPECT_LE(seam, 4 * typical + 2.0 / 32768) << "channel " << c << ": seam " << seam * 32768;
  }
}

TEST_F(SynthesizedMusic, NoSoundIsClippedAndTheMusicIsAsLoudAsTheEffects) {
  for (const SharedSound& s : library.sounds()) {
    const auto v = samplesOf(*s);
    double peak = 0;
    for (double x : v) peak = std::max(peak, std::abs(x));
    EXPECT_LT(peak, 32760 / 32768.0) << s->name;
  }
  double effects = 0;
  for (int n : kEffects) effects += loudness(sound(n)) / std::size(kEffects);
  for (int n : {kInGameMusic, kTitleTheme}) {
    std::cout << sound(n).name << ": " << loudness(sound(n)) << " dB, effects " << effects << " dB\n";
    EXPECT_NEAR(loudness(sound(n)), effects, 3.0) << sound(n).name;
  }
}

TEST_F(SynthesizedMusic, TheLibraryStaysWithinItsBudget) {
  std::size_t bytes = 0;
  for (const SharedSound& s : library.sounds()) bytes += s->samples.size();
  EXPECT_LE(bytes, 24u << 20);
}

}  // namespace
}  // namespace snd::test
