#pragma once
// The SDL audio device at 44100 Hz, 16 bits, 2 channels, whose callback plays the player's mix.
// A buffer of 1024 frames is 23.2 ms of latency, within the 25 ms the game allows.
//
// While no voice plays the callback waits on a condition variable, so SDL's audio thread does not
// wake at all; the first request that makes a voice play wakes it. SDL holds its own device lock
// around the callback, and SDL_LockAudioDevice does nothing on the audio thread, so the lock the
// player takes is the device's own mutex, and everything that takes SDL's lock (pausing, closing)
// first releases a waiting callback.
//
// When no device can be opened the game stays silent: the device says so once on the diagnostics
// stream, no audio thread runs, and nothing throws.
#include <SDL.h>

#include <condition_variable>
#include <mutex>
#include <ostream>

#include "platform/audio/SdlAudioDeviceId.h"
#include "platform/audio/SdlAudioSubsystem.h"
#include "sound/AudioLock.h"
#include "sound/VoicePlayer.h"

namespace plat {

// Where the audio callback runs beside the handlers (a thread of its own), it sleeps while nothing
// plays; where it runs between them (the browser's one thread), waiting would stop the program,
// so it returns silence at once.
enum class SilentCallback { Waits, ReturnsSilence };

class SdlAudioDevice final : public snd::AudioLock {
 public:
  static constexpr int kRequestedBufferFrames = 1024;  // 23.2 ms at 44100 Hz

  explicit SdlAudioDevice(std::ostream& diagnostics, SilentCallback silent = SilentCallback::Waits);
  ~SdlAudioDevice() override;
  SdlAudioDevice(const SdlAudioDevice&) = delete;
  SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

  bool isOpen() const { return static_cast<bool>(device_); }
  int bufferFrames() const { return bufferFrames_; }

  void lock() override;
  // Wakes the waiting callback when a voice now plays, unless requests are held.
  void unlock() override;
  // From now on a request wakes the waiting callback only when delivered. The game delivers once
  // its handlers have run, so the sounds one handler starts together start in the same frame:
  // woken by the first, the callback could mix before the others.
  void holdRequestsUntilDelivered();
  void deliverRequests();

  // Starts playing the mix of `player`, which must outlive the device or be stopped first.
  void start(snd::VoicePlayer& player);
  // Pauses the device and lets go of the player.
  void stop();

 private:
  static void render(void* self, Uint8* stream, int bytes);
  void open(std::ostream& diagnostics);
  bool soundPlays() const;
  void waitForSound(std::unique_lock<std::mutex>& held);
  void releaseCallback();

  SdlAudioSubsystem subsystem_;
  // Declared before the device so that they outlive its callback; mutex_ guards the three after
  // the condition variable.
  std::mutex mutex_;
  std::condition_variable soundRequested_;
  bool callbackWaits_ = false;
  bool released_ = false;  // stopping or closing: the callback must not wait
  bool holdsRequests_ = false;
  SilentCallback silent_;
  snd::VoicePlayer* player_ = nullptr;  // not owned
  SdlAudioDeviceId device_;
  int bufferFrames_ = 0;
};

}  // namespace plat
