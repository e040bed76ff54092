// Compares two recordings of the game's start-up sound: the Linux build's, from SDL's disk driver
// (raw 16-bit stereo at 44100 Hz), and the Windows build's under Wine, from an ALSA file device
// (a WAV file whose 32-bit samples are floats, whatever its header says). Each is taken from
// its first sound on; the Windows one is aligned to the Linux one by cross-correlation; then over
// the first 5 s each channel's level must agree within 1 dB and the spectrum of the two within
// 2 dB in every third-octave band from 50 Hz to 16 kHz that lies within 30 dB of the loudest.
// (A loaded machine makes Wine fill a late buffer with 10 ms of silence now and then: the
// quietest bands, which hold a few per mille of the sound, change most by that.)
// Usage: recording_comparison LINUX.raw WINDOWS.wav
#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <numbers>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/support/FourierTransform.h"

namespace {

constexpr int kRate = 44100;
constexpr std::size_t kCompared = 5 * kRate;  // frames

struct Stereo {
  std::vector<float> left, right;
  std::size_t frames() const { return left.size(); }
};

std::vector<char> readAll(const char* path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error(std::string("cannot read ") + path);
  return {std::istreambuf_iterator<char>(in), {}};
}

Stereo fromLinux(const std::vector<char>& bytes) {
  Stereo s;
  for (std::size_t at = 0; at + 4 <= bytes.size(); at += 4) {
    std::int16_t l, r;
    std::memcpy(&l, &bytes[at], 2);
    std::memcpy(&r, &bytes[at + 2], 2);
    s.left.push_back(l / 32768.0f);
    s.right.push_back(r / 32768.0f);
  }
  return s;
}

std::uint32_t read32(const std::vector<char>& b, std::size_t at) {
  std::uint32_t v;
  std::memcpy(&v, &b[at], 4);
  return v;
}

Stereo fromWine(const std::vector<char>& bytes) {
  if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(&bytes[8], "WAVE", 4) != 0)
    throw std::runtime_error("the Windows recording is no WAV file");
  std::size_t at = 12, data = 0, dataSize = 0;
  int channels = 0, rate = 0, bits = 0;
  // A device that was not closed leaves the data chunk's size unset: it runs to the file's end.
  while (at + 8 <= bytes.size()) {
    const std::uint32_t size = read32(bytes, at + 4);
    if (std::memcmp(&bytes[at], "fmt ", 4) == 0 && at + 24 <= bytes.size()) {
      std::uint16_t c, b;
      std::memcpy(&c, &bytes[at + 10], 2);
      std::memcpy(&b, &bytes[at + 22], 2);
      channels = c, rate = static_cast<int>(read32(bytes, at + 12)), bits = b;
    } else if (std::memcmp(&bytes[at], "data", 4) == 0) {
      data = at + 8;
      dataSize = std::min<std::size_t>(size == 0 ? bytes.size() : size, bytes.size() - data);
      break;
    }
    at += 8 + size + (size & 1);
  }
  if (!data) throw std::runtime_error("the Windows recording has no data");
  if (channels != 2 || rate != kRate || bits != 32)
    throw std::runtime_error("the Windows recording is " + std::to_string(channels) + " channels, " +
                             std::to_string(rate) + " Hz, " + std::to_string(bits) + " bits, not 2, 44100, 32");
  Stereo s;
  std::size_t odd = 0;
  for (std::size_t p = data; p + 8 <= data + dataSize; p += 8) {
    float l, r;
    std::memcpy(&l, &bytes[p], 4);
    std::memcpy(&r, &bytes[p + 4], 4);
    if (!std::isfinite(l) || !std::isfinite(r) || std::fabs(l) > 2 || std::fabs(r) > 2) ++odd;
    s.left.push_back(std::isfinite(l) ? l : 0);
    s.right.push_back(std::isfinite(r) ? r : 0);
  }
  // Integers read as floats are mostly tiny or huge: floats they must be.
  if (odd > s.frames() / 1000) throw std::runtime_error("the Windows recording's samples are not floats");
  return s;
}

// The first frame where either channel reaches -40 dB of full scale.
std::optional<std::size_t> firstSound(const Stereo& s) {
  for (std::size_t i = 0; i < s.frames(); ++i)
    if (std::fabs(s.left[i]) > 0.01f || std::fabs(s.right[i]) > 0.01f) return i;
  return std::nullopt;
}

std::vector<double> mono(const Stereo& s, std::size_t from, std::size_t frames) {
  std::vector<double> m(frames);
  for (std::size_t i = 0; i < frames; ++i) m[i] = (s.left[from + i] + s.right[from + i]) / 2.0;
  return m;
}

// The lag in [-range, range] at which `b` from `bStart + lag` best matches `a` from `aStart`.
long bestLag(const Stereo& a, std::size_t aStart, const Stereo& b, std::size_t bStart, long range) {
  const std::size_t window = kRate;  // one second
  const auto x = mono(a, aStart, window);
  const auto y = mono(b, bStart - static_cast<std::size_t>(range), window + 2 * static_cast<std::size_t>(range));
  long best = 0;
  double bestScore = -1e300;
  for (long lag = -range; lag <= range; ++lag) {
    double sum = 0;
    const std::size_t offset = static_cast<std::size_t>(lag + range);
    for (std::size_t i = 0; i < window; ++i) sum += x[i] * y[i + offset];
    if (sum > bestScore) bestScore = sum, best = lag;
  }
  return best;
}

// Runs of at least 10 ms of exact silence in both channels: what Wine plays when a buffer came late.
std::size_t silentGaps(const Stereo& s, std::size_t from, std::size_t frames) {
  std::size_t gaps = 0, run = 0;
  for (std::size_t i = from; i < from + frames; ++i) {
    run = s.left[i] == 0 && s.right[i] == 0 ? run + 1 : 0;
    if (run == kRate / 100) ++gaps;
  }
  return gaps;
}

double levelDb(const std::vector<float>& v, std::size_t from, std::size_t frames) {
  double sum = 0;
  for (std::size_t i = 0; i < frames; ++i) sum += double(v[from + i]) * v[from + i];
  return 10 * std::log10(sum / frames + 1e-20);
}

// The power in each third-octave band from 50 Hz to 16 kHz, in dB, averaged over Hann frames.
std::vector<double> bandsDb(const std::vector<double>& signal) {
  constexpr std::size_t n = 4096;
  std::vector<double> power(n / 2, 0);
  std::size_t frames = 0;
  for (std::size_t start = 0; start + n <= signal.size(); start += n / 2, ++frames) {
    std::vector<std::complex<double>> a(n);
    for (std::size_t i = 0; i < n; ++i)
      a[i] = signal[start + i] * (0.5 - 0.5 * std::cos(2 * std::numbers::pi * double(i) / n));
    testing_support::fourierTransform(a);
    for (std::size_t k = 0; k < n / 2; ++k) power[k] += std::norm(a[k]);
  }
  std::vector<double> bands;
  for (double centre = 50; centre <= 16000; centre *= std::pow(2.0, 1.0 / 3)) {
    const double low = centre / std::pow(2.0, 1.0 / 6), high = centre * std::pow(2.0, 1.0 / 6);
    double sum = 0;
    for (std::size_t k = 0; k < n / 2; ++k) {
      const double f = double(k) * kRate / n;
      if (f >= low && f < high) sum += power[k];
    }
    bands.push_back(10 * std::log10(sum / double(frames) + 1e-20));
  }
  return bands;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s LINUX.raw WINDOWS.wav\n", argv[0]);
    return 2;
  }
  try {
    const Stereo linux = fromLinux(readAll(argv[1])), windows = fromWine(readAll(argv[2]));
    const auto linuxStart = firstSound(linux), windowsStart = firstSound(windows);
    if (!linuxStart || !windowsStart) throw std::runtime_error("a recording holds no sound");
    constexpr long range = kRate / 20;  // 50 ms each way around the first sounds
    if (*windowsStart < std::size_t(range) || *linuxStart + kCompared > linux.frames() ||
        *windowsStart + range + kCompared > windows.frames())
      throw std::runtime_error("a recording is too short: " + std::to_string(linux.frames()) + " and " +
                               std::to_string(windows.frames()) + " frames");
    const long lag = bestLag(linux, *linuxStart, windows, *windowsStart, range);
    const std::size_t from = *windowsStart + static_cast<std::size_t>(lag + range) - std::size_t(range);
    std::printf("first sound at %.3f s (Linux) and %.3f s (Windows); aligned %+.1f ms further\n",
                double(*linuxStart) / kRate, double(*windowsStart) / kRate, 1000.0 * double(lag) / kRate);

    bool agree = true;
    const std::vector<float> Stereo::*channels[] = {&Stereo::left, &Stereo::right};
    for (int c = 0; c < 2; ++c) {
      const double l = levelDb(linux.*channels[c], *linuxStart, kCompared),
                   w = levelDb(windows.*channels[c], from, kCompared);
      std::printf("%s level: %.2f dB (Linux), %.2f dB (Windows)\n", c ? "right" : "left", l, w);
      if (std::fabs(l - w) > 1.0) agree = false;
    }
    const auto lb = bandsDb(mono(linux, *linuxStart, kCompared)), wb = bandsDb(mono(windows, from, kCompared));
    const double loudest = *std::max_element(lb.begin(), lb.end());
    double worst = 0;
    for (std::size_t i = 0; i < lb.size(); ++i)
      if (lb[i] > loudest - 30) worst = std::max(worst, std::fabs(lb[i] - wb[i]));
    std::printf("spectrum: at most %.2f dB apart in the third-octave bands within 30 dB of the loudest\n", worst);
    std::printf("silent gaps of 10 ms or more in the Windows recording: %zu\n", silentGaps(windows, from, kCompared));
    if (worst > 2.0) agree = false;
    if (!agree) {
      std::printf("the recordings differ\n");
      return 1;
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "recording_comparison: %s\n", e.what());
    return 1;
  }
  return 0;
}
