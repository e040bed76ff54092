#pragma once
// The game's sound output: the audio device and the player it plays, made and ended in the
// right order (the device lets go of the player before the player goes).
#include <iostream>
#include <mutex>

#include "platform/audio/SdlAudioDevice.h"
#include "sound/VoicePlayer.h"

namespace plat {

class SoundOutput {
 public:
  explicit SoundOutput(std::ostream& diagnostics = std::cerr, SilentCallback silent = SilentCallback::Waits);
  ~SoundOutput();
  SoundOutput(const SoundOutput&) = delete;
  SoundOutput& operator=(const SoundOutput&) = delete;

  snd::VoicePlayer& player() { return player_; }
  bool audible() const { return device_.isOpen(); }
  int bufferFrames() const { return device_.bufferFrames(); }
  void holdRequestsUntilDelivered() { device_.holdRequestsUntilDelivered(); }
  void deliverRequests() { device_.deliverRequests(); }
  // Whether a voice plays now.
  bool sounding() {
    std::lock_guard<snd::AudioLock> held(device_);
    return player_.playing();
  }

 private:
  SdlAudioDevice device_;
  snd::VoicePlayer player_;
};

}  // namespace plat
