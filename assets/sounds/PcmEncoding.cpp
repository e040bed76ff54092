/*
 * Turns floating-point tracks into a library sound: channels are centred, faded at the end unless
 * they loop, scaled together and interleaved as PCM. The peak is measured after centring and
 * fading because both change it.
 */
#include "PcmEncoding.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace synth {
namespace {

void removeDc(Track& track) {
  if (track.samples.empty()) return;
  const double mean = std::accumulate(track.samples.begin(), track.samples.end(), 0.0) / track.samples.size();
  for (double& s : track.samples) s -= mean;
}

// A sound that does not loop ends on silence, whatever rings at its last sample.
void fadeOutEnd(Track& track) {
  // A two-hundredth of a second, 220 samples at 44100, or the whole sound if it is shorter.
  const std::size_t fade = std::min<std::size_t>(track.samples.size(), static_cast<std::size_t>(track.rate / 200));
  for (std::size_t i = 0; i < fade; ++i) track.samples[track.samples.size() - 1 - i] *= static_cast<double>(i) / fade;
}

double peakOf(const Channels& channels) {
  double peak = 0;
  for (const Track& t : channels)
    for (double s : t.samples) peak = std::max(peak, std::abs(s));
  return peak;
}

void putSample(std::vector<std::uint8_t>& out, double value, std::uint16_t bits) {
  if (bits == 8) {
    // 8-bit PCM is unsigned around 128: -1 becomes 1, 0 becomes 128 and 1 becomes 255.
    out.push_back(static_cast<std::uint8_t>(std::clamp(std::lround(value * 127) + 128, 0L, 255L)));
    return;
  }
  const auto v =
      static_cast<std::uint16_t>(static_cast<std::int16_t>(std::clamp(std::lround(value * 32767), -32767L, 32767L)));
  out.push_back(static_cast<std::uint8_t>(v & 0xFF));
  out.push_back(static_cast<std::uint8_t>(v >> 8));
}

}  // namespace

snd::Sound encode(Channels channels, const std::string& name, const SoundSettings& settings) {
  for (Track& t : channels) {
    removeDc(t);
    if (!t.loops) fadeOutEnd(t);
  }
  const double peak = peakOf(channels);
  // One factor for the whole sound preserves the balance between channels. Pure silence gets 0,
  // which avoids dividing by zero.
  const double scale = peak > 0 ? settings.peak / peak : 0.0;

  snd::Sound sound;
  sound.name = name;
  sound.pan = settings.pan;
  sound.volume = settings.volume;
  sound.format = snd::pcmFormat(static_cast<std::uint16_t>(channels.size()),
                                static_cast<std::uint32_t>(channels[0].rate), settings.bits);
  // The first channel sets the rate and frame count, so there must be at least one, and the others
  // need the same rate and no fewer samples.
  const std::size_t frames = channels[0].samples.size();
  sound.samples.reserve(frames * sound.format.blockAlign);
  for (std::size_t i = 0; i < frames; ++i)
    for (const Track& t : channels) putSample(sound.samples, t.samples[i] * scale, settings.bits);
  return sound;
}

}  // namespace synth
