#pragma once
// Owns an opened SDL audio device; closing it also ends its callback. Closing takes SDL's device
// lock, so a callback that waits must be released first.
#include <SDL.h>

#include <utility>

namespace plat {

class SdlAudioDeviceId {
 public:
  SdlAudioDeviceId() = default;
  explicit SdlAudioDeviceId(SDL_AudioDeviceID id) : id_(id) {}
  ~SdlAudioDeviceId() {
    if (id_ != 0) SDL_CloseAudioDevice(id_);
  }
  SdlAudioDeviceId(SdlAudioDeviceId&& other) noexcept : id_(std::exchange(other.id_, 0)) {}
  SdlAudioDeviceId& operator=(SdlAudioDeviceId&& other) noexcept {
    std::swap(id_, other.id_);
    return *this;
  }

  SDL_AudioDeviceID get() const { return id_; }
  explicit operator bool() const { return id_ != 0; }

 private:
  SDL_AudioDeviceID id_ = 0;
};

}  // namespace plat
