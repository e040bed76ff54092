#pragma once
// Small sounds and an offline player for rendering the mix sample by sample.
#include <cstdint>
#include <vector>

#include "sound/AudioLock.h"
#include "sound/SoundLibrary.h"
#include "sound/SoundLibraryWriter.h"
#include "sound/VoicePlayer.h"

namespace snd::test {

class NoLock final : public AudioLock {
 public:
  void lock() override {}
  void unlock() override {}
};

// A sound already in the device format: interleaved left/right samples at 44100 Hz.
inline Sound deviceSound(const std::vector<std::int16_t>& interleaved, std::int32_t pan = 0, std::int32_t volume = 0) {
  Sound s;
  s.format = pcmFormat(2, 44100, 16);
  s.pan = pan;
  s.volume = volume;
  for (std::int16_t v : interleaved) {
    s.samples.push_back(static_cast<std::uint8_t>(static_cast<std::uint16_t>(v)));
    s.samples.push_back(static_cast<std::uint8_t>(static_cast<std::uint16_t>(v) >> 8));
  }
  return s;
}

inline Sound soundOf(WaveFormat format, std::vector<std::uint8_t> bytes, std::int32_t pan = 0,
                     std::int32_t volume = 0) {
  Sound s;
  s.format = format;
  s.pan = pan;
  s.volume = volume;
  s.samples = std::move(bytes);
  return s;
}

// Bytes that use the whole range and repeat nowhere nearby, from a fixed seed.
inline std::vector<std::uint8_t> patternBytes(std::size_t count, std::uint32_t seed = 1) {
  std::vector<std::uint8_t> bytes(count);
  for (std::uint8_t& b : bytes) {
    seed = seed * 1664525u + 1013904223u;
    b = static_cast<std::uint8_t>(seed >> 24);
  }
  return bytes;
}

inline SoundLibrary libraryOf(const std::vector<Sound>& sounds) {
  SoundLibrary library;
  library.loadFromBytes(writeSoundLibrary(sounds));
  return library;
}

inline std::vector<std::int16_t> render(VoicePlayer& player, std::size_t frames) {
  std::vector<std::int16_t> out(frames * 2, 12345);  // filled, so silence must be written
  player.mix(out);
  return out;
}

}  // namespace snd::test
