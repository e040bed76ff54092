#pragma once
// The wave-format record stored with every sound of a library (the Windows WAVEFORMATEX fields).
#include <cstdint>

namespace snd {

inline constexpr std::uint16_t kPcmFormatTag = 1;

struct WaveFormat {
  std::uint16_t formatTag = kPcmFormatTag;
  std::uint16_t channels = 0;
  std::uint32_t samplesPerSec = 0;
  std::uint32_t avgBytesPerSec = 0;
  std::uint16_t blockAlign = 0;
  std::uint16_t bitsPerSample = 0;
  std::uint16_t extraSize = 0;

  friend bool operator==(const WaveFormat&, const WaveFormat&) = default;
};

// A consistent PCM record: block alignment and byte rate follow from the other three.
constexpr WaveFormat pcmFormat(std::uint16_t channels, std::uint32_t samplesPerSec, std::uint16_t bitsPerSample) {
  const auto blockAlign = static_cast<std::uint16_t>(channels * bitsPerSample / 8);
  return {kPcmFormatTag, channels, samplesPerSec, samplesPerSec * blockAlign, blockAlign, bitsPerSample, 0};
}

}  // namespace snd
