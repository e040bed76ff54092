#include "sound/VoicePlayer.h"

#include <algorithm>
#include <mutex>

#include "sound/Mixer.h"
#include "sound/StoredTick.h"
#include "sound/VoiceFormatCheck.h"

namespace snd {

// What the library's bound counts for each sound besides its samples must cover what the sound
// costs: its block with the shared count and the allocator's header, the allocator's rounding
// of a tiny sample block, up to three places while the list grows, and its voice.
static_assert(sizeof(Sound) + 32 + 31 + 3 * sizeof(SharedSound) + sizeof(Voice) <= kSoundOverhead);

VoicePlayer::VoicePlayer(AudioLock& lock) : lock_(lock) {
  const SharedSound tick = std::make_shared<const Sound>(storedTickSound());
  replaceVoices(std::span(&tick, 1));
}

void VoicePlayer::attach(const SoundLibrary& library) { replaceVoices(library.sounds()); }

void VoicePlayer::replaceVoices(std::span<const SharedSound> sounds) {
  for (const SharedSound& sound : sounds) checkVoiceFormat(sound);
  std::vector<Voice> made(sounds.begin(), sounds.end());
  {
    std::lock_guard<AudioLock> guard(lock_);
    voices_.swap(made);
  }
  // The old voices end here, outside the lock, so the mix never waits for their memory to be freed.
}

template <typename Operation>
void VoicePlayer::onVoice(int sound, Operation operation) {
  std::lock_guard<AudioLock> guard(lock_);
  if (sound < 0 || static_cast<std::size_t>(sound) >= voices_.size()) return;
  operation(voices_[static_cast<std::size_t>(sound)]);
}

void VoicePlayer::play(int sound) {
  onVoice(sound, [](Voice& v) { v.play(); });
}
void VoicePlayer::replay(int sound) {
  onVoice(sound, [](Voice& v) { v.replay(); });
}
void VoicePlayer::playLooped(int sound) {
  onVoice(sound, [](Voice& v) { v.playLooped(); });
}
void VoicePlayer::stop(int sound) {
  onVoice(sound, [](Voice& v) { v.stop(); });
}

void VoicePlayer::mix(std::span<std::int16_t> out) { mixVoices(voices_, out); }

bool VoicePlayer::playing() const {
  return std::any_of(voices_.begin(), voices_.end(), [](const Voice& v) { return v.playing(); });
}

}  // namespace snd
