/*
 * Tests the format first, then pan, then volume, and throws the text that belongs to the earliest
 * test that fails; the shared form refuses a null pointer before it reads the sound.
 */
#include "sound/VoiceFormatCheck.h"

#include <cstdint>
#include <stdexcept>
#include <string>

#include "sound/SoundErrors.h"

namespace snd {
namespace {

bool bufferCanBeMade(const Sound& sound) {
  const WaveFormat& f = sound.format;
  const bool pcm = f.formatTag == kPcmFormatTag;
  const bool channels = f.channels == 1 || f.channels == 2;
  const bool bits = f.bitsPerSample == 8 || f.bitsPerSample == 16;
  const bool rate = f.samplesPerSec >= kMinSampleRate && f.samplesPerSec <= kMaxSampleRate;
  // In 32 bits: a file's channels and bits may be anything up to 65535 each.
  const bool align = f.blockAlign != 0 && f.blockAlign == std::uint32_t{f.channels} * f.bitsPerSample / 8;
  // A zero blockAlign has already failed `align`, so the size test asks for one whole frame:
  // 16-bit stereo has a blockAlign of 4 and needs 4 bytes of samples.
  return pcm && channels && bits && rate && align && sound.samples.size() >= f.blockAlign;
}

void fail(std::string_view text) { throw std::runtime_error(std::string(text)); }

}  // namespace

void checkVoiceFormat(const Sound& sound) {
  if (!bufferCanBeMade(sound)) fail(errors::kCreateBuffer);
  if (sound.pan < -kFullPan || sound.pan > kFullPan) fail(errors::kSetPan);
  if (sound.volume < kSilentVolume || sound.volume > 0) fail(errors::kSetVolume);
}

void checkVoiceFormat(const SharedSound& sound) {
  if (!sound) fail(errors::kCreateBuffer);
  checkVoiceFormat(*sound);
}

}  // namespace snd
