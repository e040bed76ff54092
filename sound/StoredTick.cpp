/*
 * Computes the tick from decaying sine waves and stores each value twice, as left and right 16-bit
 * samples, lowest byte first.
 */
#include "sound/StoredTick.h"

#include <cmath>
#include <numbers>

namespace snd {
namespace {

constexpr std::uint32_t kRate = 44100;
constexpr std::size_t kBytes = 13104;
// Four bytes a frame, two channels of two bytes: 3276 frames, about 74 ms.
constexpr std::size_t kFrames = kBytes / 4;

// A short wooden tick: a 2.8 kHz partial and a 1.1 kHz body, both dying away within a few milliseconds.
double tickAt(std::size_t frame) {
  const double t = static_cast<double>(frame) / kRate;
  // Rises from 0 to 1 over the first 0.4 ms, about 18 frames.
  const double attack = std::min(1.0, t / 0.0004);
  const double high = std::sin(2 * std::numbers::pi * 2800 * t) * std::exp(-t / 0.004);
  const double body = std::sin(2 * std::numbers::pi * 1100 * t) * std::exp(-t / 0.012);
  // The weights add up to 0.5, so a sample stays within about 16384 and fits 16 bits.
  return attack * (0.30 * high + 0.20 * body);
}

void putSample(std::vector<std::uint8_t>& out, std::size_t at, double value) {
  const auto sample = static_cast<std::int16_t>(std::lround(value * 32767));
  const auto bits = static_cast<std::uint16_t>(sample);
  out[at] = static_cast<std::uint8_t>(bits & 0xFF);
  out[at + 1] = static_cast<std::uint8_t>(bits >> 8);
}

}  // namespace

Sound storedTickSound() {
  Sound tick;
  tick.format = pcmFormat(2, kRate, 16);
  tick.name = "tick";
  tick.samples.resize(kBytes);
  for (std::size_t frame = 0; frame < kFrames; ++frame) {
    const double value = tickAt(frame);
    putSample(tick.samples, frame * 4, value);
    putSample(tick.samples, frame * 4 + 2, value);
  }
  return tick;
}

}  // namespace snd
