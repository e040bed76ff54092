#pragma once
// The SDL audio device at 44100 Hz, 16 bits, 2 channels, whose callback plays the player's mix.
// When no device can be opened the game stays silent: the device says so once on the diagnostics
// stream, its lock does nothing, and nothing throws.
#include <SDL.h>

#include <ostream>

#include "platform/audio/SdlAudioDeviceId.h"
#include "platform/audio/SdlAudioSubsystem.h"
#include "sound/AudioLock.h"
#include "sound/VoicePlayer.h"

namespace plat {

class SdlAudioDevice final : public snd::AudioLock {
 public:
  static constexpr int kRequestedBufferFrames = 512;  // 11.6 ms at 44100 Hz

  explicit SdlAudioDevice(std::ostream& diagnostics);
  SdlAudioDevice(const SdlAudioDevice&) = delete;
  SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

  bool isOpen() const { return static_cast<bool>(device_); }
  int bufferFrames() const { return bufferFrames_; }

  void lock() override;
  void unlock() override;

  // Starts playing the mix of `player`, which must outlive the device or be stopped first.
  void start(snd::VoicePlayer& player);
  // Pauses the device and lets go of the player.
  void stop();

 private:
  static void render(void* self, Uint8* stream, int bytes);
  void open(std::ostream& diagnostics);

  SdlAudioSubsystem subsystem_;
  SdlAudioDeviceId device_;
  snd::VoicePlayer* player_ = nullptr;  // not owned; read by the callback under the device lock
  int bufferFrames_ = 0;
};

}  // namespace plat
