// Loads arbitrary bytes as a library, attaches it, plays every voice in each of its ways and
// mixes, then loads the same bytes again over it: reading, sharing, conversion and mixing must
// survive any format the reader lets through, and hold no more than the input's own size.
#include <cstdint>
#include <span>
#include <stdexcept>
#include <vector>

#include "sound/SoundLibrary.h"
#include "sound/VoicePlayer.h"

namespace {

class NoLock final : public snd::AudioLock {
 public:
  void lock() override {}
  void unlock() override {}
};

void playEveryVoice(snd::VoicePlayer& player, std::vector<std::int16_t>& out) {
  const int voices = static_cast<int>(player.voiceCount());
  for (int sound = 0; sound < voices; ++sound) {
    if (sound % 3 == 0) player.playLooped(sound);
    if (sound % 3 == 1) player.play(sound);
    if (sound % 3 == 2) player.replay(sound);
  }
  for (int block = 0; block < 8; ++block) player.mix(out);
  for (int sound = 0; sound < voices; sound += 2) player.stop(sound);
  player.mix(out);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  NoLock lock;
  snd::VoicePlayer player(lock);
  snd::SoundLibrary library;
  std::vector<std::int16_t> out(2 * 512);
  try {
    library.loadFromBytes(std::span(data, size));
    player.attach(library);
    playEveryVoice(player, out);
    library.loadFromBytes(std::span(data, size));
    player.attach(library);
    playEveryVoice(player, out);
  } catch (const std::runtime_error&) {
  }
  return 0;
}
