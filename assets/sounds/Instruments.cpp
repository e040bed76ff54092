/*
 * Each instrument supplies a function from seconds since the note's start to a sample, and a
 * shared loop runs it over the note and its tail, scales it and adds it to the track. Notes are
 * summed, so they may overlap. Some of these functions carry state from sample to sample, such as
 * a phase, the previous noise value or a filter's memory, so the loop must call them once per
 * sample in rising time.
 */
#include "Instruments.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Filter.h"
#include "Noise.h"

namespace synth {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

// Attack, then the caller's body, then a short release after the note's length.
double envelope(double t, double length, double attack, double release) {
  if (t < attack) return t / attack;
  // With length 0.3 and release 0.12, time 0.36 gives 1 - 0.06 / 0.12 = 0.5, and the level reaches
  // zero at 0.42.
  if (t > length) return std::max(0.0, 1.0 - (t - length) / release);
  return 1.0;
}

template <typename Body>
void render(Track& track, const NoteSpec& note, double tail, Body body) {
  const std::size_t first = track.at(note.start);
  // The tail has to cover the caller's release, or the note is cut off while it still sounds.
  const auto count = static_cast<std::size_t>((note.length + tail) * track.rate);
  for (std::size_t i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / track.rate;
    track.add(first + i, note.amplitude * body(t));
  }
}

}  // namespace

// Note 69 is 440 Hz and 12 steps double the frequency, so 81 is 880 Hz.
double frequencyOf(int midiNote) { return 440.0 * std::pow(2.0, (midiNote - 69) / 12.0); }

void electricPiano(Track& track, const NoteSpec& note) {
  const double f = note.frequency;
  render(track, note, 0.12, [&](double t) {
    // The index falls from 1.9 towards 0.3, so the strike is bright and the rest nearly a plain
    // sine.
    const double index = 0.3 + 1.6 * std::exp(-t / 0.25);
    const double modulator = std::sin(kTwoPi * f * t);
    const double tone = std::sin(kTwoPi * f * t + index * modulator);
    return tone * std::exp(-t / 1.1) * envelope(t, note.length, 0.004, 0.12);
  });
}

void bell(Track& track, const NoteSpec& note) {
  const double f = note.frequency;
  render(track, note, 1.2, [&](double t) {
    const double index = 1.4 * std::exp(-t / 0.15);
    const double modulator = std::sin(kTwoPi * 3.5 * f * t);
    const double tone = std::sin(kTwoPi * f * t + index * modulator) + 0.2 * std::sin(kTwoPi * 2 * f * t);
    // The release starts 0.9 seconds after the note's length and lasts 0.3, which together fill
    // the 1.2-second tail.
    return tone * std::exp(-t / 0.7) * envelope(t, note.length + 0.9, 0.002, 0.3);
  });
}

void pluck(Track& track, const NoteSpec& note) {
  const double f = note.frequency;
  // Keeps the partials below half the sample rate, where they would alias. At 44100 and 4000 Hz,
  // 22050 / 4000 truncates to 5, less 1 leaves 4, the highest at 16000 Hz.
  const int partials = std::clamp(static_cast<int>(track.rate / 2 / f) - 1, 1, 6);
  render(track, note, 0.6, [&](double t) {
    double sum = 0;
    for (int n = 1; n <= partials; ++n) sum += std::sin(kTwoPi * n * f * t) * std::exp(-t * (2.5 + 2.0 * n)) / n;
    return 0.7 * sum * envelope(t, note.length + 0.5, 0.002, 0.1);
  });
}

void pad(Track& track, const NoteSpec& note) {
  const double f = note.frequency;
  render(track, note, 0.8, [&](double t) {
    double sum = 0;
    for (double detune : {0.998, 1.002}) {
      // The two voices lie 0.4 % apart and beat slowly against each other, about 1.8 times a
      // second at 440 Hz.
      const double g = f * detune;
      sum += std::sin(kTwoPi * g * t) + 0.3 * std::sin(kTwoPi * 2 * g * t) + 0.08 * std::sin(kTwoPi * 3 * g * t);
    }
    return 0.5 * sum * envelope(t, note.length, 0.45, 0.8);
  });
}

void bass(Track& track, const NoteSpec& note) {
  const double f = note.frequency;
  render(track, note, 0.08, [&](double t) {
    const double tone =
        std::sin(kTwoPi * f * t) + 0.25 * std::sin(kTwoPi * 2 * f * t) + 0.08 * std::sin(kTwoPi * 3 * f * t);
    return tone * (0.6 + 0.4 * std::exp(-t / 0.12)) * envelope(t, note.length, 0.006, 0.08);
  });
}

void kick(Track& track, const NoteSpec& note) {
  double phase = 0;
  render(track, note, 0.01, [&](double t) {
    const double f = 45 + 70 * std::exp(-t / 0.04);
    // The pitch falls from 115 towards 45 Hz, so the phase is accumulated; multiplying the current
    // frequency by the time would bend the pitch wrongly.
    phase += kTwoPi * f / track.rate;
    return std::sin(phase) * std::exp(-t / 0.12) * envelope(t, note.length, 0.002, 0.01);
  });
}

void hat(Track& track, const NoteSpec& note, unsigned seed) {
  Noise noise(seed);
  double previous = 0;
  render(track, note, 0.0, [&](double t) {
    const double n = noise.next();
    // The difference of neighbouring samples weakens slow changes and keeps fast ones. It can
    // reach twice the noise's range, hence the 0.5 below.
    const double high = n - previous;
    previous = n;
    return 0.5 * high * std::exp(-t / 0.025);
  });
}

void glockenspiel(Track& track, const NoteSpec& note) {
  const double f = note.frequency;
  constexpr double kRatios[] = {1, 2.76, 5.4, 8.93};
  constexpr double kLevels[] = {1, 0.45, 0.22, 0.12};
  constexpr double kDecays[] = {1.2, 0.45, 0.18, 0.08};
  render(track, note, 1.4, [&](double t) {
    double sum = 0;
    // Partials close to or above half the sample rate are left out so they cannot alias. At 22050
    // the limit is about 10023 Hz, so a 2093 Hz note keeps its second partial at 5777 and loses
    // the third at 11302.
    for (int i = 0; i < 4; ++i)
      if (kRatios[i] * f < track.rate / 2.2)
        sum += kLevels[i] * std::sin(kTwoPi * kRatios[i] * f * t) * std::exp(-t / kDecays[i]);
    return sum * envelope(t, note.length + 1.2, 0.001, 0.2);
  });
}

void cymbal(Track& track, const NoteSpec& note, unsigned seed) {
  constexpr int kPartials = 36;
  Noise noise(seed);
  double frequencies[kPartials], phases[kPartials], decays[kPartials];
  const double top = std::min(17000.0, track.rate / 2.3);
  for (int i = 0; i < kPartials; ++i) {
    // Each partial gets its own slot of 1/36, and the jitter of at most 0.45 stays inside it, so
    // partials are irregular but never cross.
    const double x = (i + 0.5 + 0.45 * noise.next()) / kPartials;
    // Slots are spaced by ratio, not by Hz. The note's frequency is a plain multiplier here, so
    // passing Hz would throw the partials far out of range.
    frequencies[i] = 3000 * std::pow(top / 3000, x) * note.frequency;
    phases[i] = std::numbers::pi * (1 + noise.next());
    // Low partials ring longest: the factor falls from about 1.1 to 0.5 of the note's length.
    decays[i] = note.length * (1.1 - 0.6 * x);
  }
  // Noise through two one-pole high-passes at about 7 kHz: the cymbal's air.
  const double keep = std::exp(-kTwoPi * 7000.0 / track.rate);
  double in1 = 0, out1 = 0, out2 = 0;
  render(track, note, note.length * 1.2, [&](double t) {
    double ring = 0;
    for (int i = 0; i < kPartials; ++i)
      ring += std::sin(kTwoPi * frequencies[i] * t + phases[i]) * std::exp(-t / decays[i]);
    const double n = noise.next();
    const double high1 = keep * (out1 + n - in1);
    in1 = n;
    // The second stage needs the first stage's previous output, so out1 may be overwritten only
    // after this line.
    const double hiss = keep * (out2 + high1 - out1);
    out1 = high1;
    out2 = hiss;
    const double attack = std::min(1.0, t / 0.0015);
    // Reaches zero at 2.2 lengths, exactly where the rendered span of one length plus 1.2 ends.
    const double tail = std::max(0.0, 1.0 - t / (note.length * 2.2));
    return attack * tail * (0.06 * ring + 0.55 * hiss * std::exp(-t / (note.length * 0.6)));
  });
}

void shaker(Track& track, const NoteSpec& note, unsigned seed) {
  Noise noise(seed);
  BandPass band(track.rate, 1.2);
  const double length = note.length + 0.15;
  render(track, note, 0.15, [&](double t) {
    const double swell = std::min(1.0, t / 0.012) * std::exp(-t / 0.03) * std::max(0.0, 1.0 - t / length);
    // The centre is capped by the sample rate to keep the filter's coefficient moderate, at most 2
    // sin(pi / 7), about 0.87. At 44100 the 6000 Hz applies; at 22050 the cap gives 3150 Hz.
    return band.next(noise.next(), std::min(6000.0, track.rate / 7.0)) * swell;
  });
}

}  // namespace synth
