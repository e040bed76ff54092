#pragma once
// The game's sound player: one voice per sound of the attached library, the four operations
// on them, and the mix the audio device plays. Until a library is attached it holds the
// voice of the stored "tick" sound.
//
// Threads: attach and the four operations run on the user-interface thread and take the
// audio lock; mix() and playing() run where the device renders and expect the lock to be held.
#include <cstdint>
#include <span>
#include <vector>

#include "sound/AudioLock.h"
#include "sound/SoundLibrary.h"
#include "sound/SoundPlayer.h"
#include "sound/Voice.h"

namespace snd {

class VoicePlayer final : public SoundPlayer {
 public:
  explicit VoicePlayer(AudioLock& lock);

  // Stops and discards every voice, then makes one voice per sound. A sound that cannot become a
  // voice throws ("CreateSoundBuffer Failed", "SetPan Failed", "SetVolume Failed") before any
  // voice is touched, so the voices held before stay. The voices share the library's samples:
  // attaching copies and converts nothing, whatever the sounds' length.
  void attach(const SoundLibrary& library);

  // A number the player holds no voice for does nothing.
  void play(int sound) override;
  void replay(int sound) override;
  void playLooped(int sound) override;
  void stop(int sound) override;

  // Renders out.size() / 2 frames of interleaved stereo. Call with the audio lock held.
  void mix(std::span<std::int16_t> out);

  // Whether any voice plays. Call with the audio lock held.
  bool playing() const;

  std::size_t voiceCount() const { return voices_.size(); }

 private:
  template <typename Operation>
  void onVoice(int sound, Operation operation);
  void replaceVoices(std::span<const SharedSound> sounds);

  AudioLock& lock_;
  std::vector<Voice> voices_;
};

}  // namespace snd
