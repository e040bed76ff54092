#include "sound/VoicePlayer.h"

#include <mutex>

#include "sound/DeviceConversion.h"
#include "sound/Mixer.h"
#include "sound/StoredTick.h"
#include "sound/VoiceFormatCheck.h"

namespace snd {

VoicePlayer::VoicePlayer(AudioLock& lock) : lock_(lock) {
  const Sound tick = storedTickSound();
  replaceVoices(std::span(&tick, 1));
}

void VoicePlayer::attach(const SoundLibrary& library) { replaceVoices(library.sounds()); }

void VoicePlayer::replaceVoices(std::span<const Sound> sounds) {
  for (const Sound& sound : sounds) checkVoiceFormat(sound);
  {
    // The old voices go first, so the old and new samples are never held at the same time.
    std::vector<Voice> old;
    {
      std::lock_guard<AudioLock> guard(lock_);
      old.swap(voices_);
    }
  }
  std::vector<Voice> made;
  made.reserve(sounds.size());
  for (const Sound& sound : sounds) made.emplace_back(convertToDeviceFormat(sound));
  std::lock_guard<AudioLock> guard(lock_);
  voices_.swap(made);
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

}  // namespace snd
