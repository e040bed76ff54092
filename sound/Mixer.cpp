/*
 * Sums the playing voices in 32 bits, one stack block at a time, and clips once after the last
 * voice, so loud voices can still cancel out: 30000 + 10000 - 15000 gives 25000.
 */
#include "sound/Mixer.h"

#include <algorithm>
#include <array>

namespace snd {
namespace {

constexpr std::size_t kBlockSamples = 512;  // 256 frames summed at a time on the stack

std::int16_t clipped(std::int32_t sum) { return static_cast<std::int16_t>(std::clamp(sum, -32768, 32767)); }

}  // namespace

void mixVoices(std::span<Voice> voices, std::span<std::int16_t> out) {
  std::array<std::int32_t, kBlockSamples> sum;
  for (std::size_t done = 0; done < out.size();) {
    // An output of 1200 samples goes through as 512, 512 and 176; an even block size keeps
    // left/right pairs whole.
    const std::size_t count = std::min(kBlockSamples, out.size() - done);
    const std::span<std::int32_t> block(sum.data(), count);
    std::fill(block.begin(), block.end(), 0);
    for (Voice& voice : voices)
      if (voice.playing()) voice.mixInto(block);
    std::transform(block.begin(), block.end(), out.begin() + static_cast<std::ptrdiff_t>(done), clipped);
    done += count;
  }
}

}  // namespace snd
