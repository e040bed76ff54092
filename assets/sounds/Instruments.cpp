#include "Instruments.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Noise.h"

namespace synth {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

// Attack, then the caller's body, then a short release after the note's length.
double envelope(double t, double length, double attack, double release) {
  if (t < attack) return t / attack;
  if (t > length) return std::max(0.0, 1.0 - (t - length) / release);
  return 1.0;
}

template <typename Body>
void render(Track& track, const NoteSpec& note, double tail, Body body) {
  const std::size_t first = track.at(note.start);
  const auto count = static_cast<std::size_t>((note.length + tail) * track.rate);
  for (std::size_t i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / track.rate;
    track.add(first + i, note.amplitude * body(t));
  }
}

}  // namespace

double frequencyOf(int midiNote) { return 440.0 * std::pow(2.0, (midiNote - 69) / 12.0); }

void electricPiano(Track& track, const NoteSpec& note) {
  const double f = note.frequency;
  render(track, note, 0.12, [&](double t) {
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
    return tone * std::exp(-t / 0.7) * envelope(t, note.length + 0.9, 0.002, 0.3);
  });
}

void pluck(Track& track, const NoteSpec& note) {
  const double f = note.frequency;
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
    phase += kTwoPi * f / track.rate;
    return std::sin(phase) * std::exp(-t / 0.12) * envelope(t, note.length, 0.002, 0.01);
  });
}

void hat(Track& track, const NoteSpec& note, unsigned seed) {
  Noise noise(seed);
  double previous = 0;
  render(track, note, 0.0, [&](double t) {
    const double n = noise.next();
    const double high = n - previous;
    previous = n;
    return 0.5 * high * std::exp(-t / 0.025);
  });
}

}  // namespace synth
