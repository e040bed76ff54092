// The short effects: set found, card turn, miss, scene change and click.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "Filter.h"
#include "Instruments.h"
#include "Noise.h"
#include "Pieces.h"

namespace synth {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

double fadeInOut(double t, double length, double in, double out) {
  return std::min({1.0, t / in, std::max(0.0, (length - t) / out)});
}

}  // namespace

// Four bell notes rising through C major, spread left and right.
Channels setFoundChime() {
  Track left(44100, 1.75), right(44100, 1.75);
  const int notes[] = {84, 88, 91, 96};
  const double toLeft[] = {1.0, 0.55, 0.9, 0.7};
  for (int i = 0; i < 4; ++i) {
    const NoteSpec note{0.07 * i, frequencyOf(notes[i]), 0.12 + 0.05 * i, 0.3};
    NoteSpec l = note, r = note;
    l.amplitude *= toLeft[i];
    r.amplitude *= 1.55 - toLeft[i];
    bell(left, l);
    bell(right, r);
  }
  return {left, right};
}

// A short puff of noise whose band rises, with a soft low tap under it.
Channels cardTurnFlick() {
  Track t(22050, 0.16);
  Noise noise(77);
  BandPass band(t.rate, 2.5);
  for (std::size_t i = 0; i < t.samples.size(); ++i) {
    const double s = static_cast<double>(i) / t.rate;
    const double centre = 900 + 3200 * (s / t.seconds());
    const double puff = band.next(noise.next(), centre) * std::min(1.0, s / 0.006) * std::exp(-s / 0.035);
    const double tap = std::sin(kTwoPi * 190 * s) * std::exp(-s / 0.018);
    t.samples[i] = (0.8 * puff + 0.35 * tap) * fadeInOut(s, t.seconds(), 0.001, 0.01);
  }
  return {t};
}

// Two soft piano notes falling a minor third.
Channels missTones() {
  Track t(22050, 0.75);
  electricPiano(t, {0.0, frequencyOf(67), 0.17, 0.4});
  electricPiano(t, {0.2, frequencyOf(63), 0.38, 0.4});
  return {t};
}

// A rising glide with a noise swoosh, travelling from left to right.
Channels sceneChangeSwoosh() {
  Track left(44100, 0.6), right(44100, 0.6);
  Noise noise(4242);
  BandPass band(left.rate, 1.5);
  double phase = 0;
  const double length = left.seconds();
  for (std::size_t i = 0; i < left.samples.size(); ++i) {
    const double s = static_cast<double>(i) / left.rate;
    const double x = s / length;
    const double pitch = 280 * std::pow(1500.0 / 280, x);
    phase += kTwoPi * pitch / left.rate;
    const double glide = std::sin(phase + 0.6 * std::sin(2 * phase));
    const double swoosh = band.next(noise.next(), 500 + 4500 * x);
    const double shape = std::sin(std::numbers::pi * x);
    const double value = (0.35 * glide + 0.6 * swoosh) * shape * shape * fadeInOut(s, length, 0.002, 0.01);
    const double angle = x * std::numbers::pi / 2;  // equal-power travel
    left.samples[i] = value * std::cos(angle);
    right.samples[i] = value * std::sin(angle);
  }
  return {left, right};
}

// A dry tick for menu actions.
Channels clickTick() {
  Track t(22050, 0.035);
  Noise noise(9);
  for (std::size_t i = 0; i < t.samples.size(); ++i) {
    const double s = static_cast<double>(i) / t.rate;
    const double tone = std::sin(kTwoPi * 1800 * s) * std::exp(-s / 0.005);
    const double snap = noise.next() * std::exp(-s / 0.0015);
    t.samples[i] = (0.7 * tone + 0.3 * snap) * fadeInOut(s, t.seconds(), 0.0005, 0.004);
  }
  return {t};
}

}  // namespace synth
