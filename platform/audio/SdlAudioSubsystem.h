#pragma once
// Holds SDL's audio subsystem open for as long as it lives (SDL counts the holders).
#include <SDL.h>

namespace plat {

class SdlAudioSubsystem {
 public:
  SdlAudioSubsystem() : ok_(SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {}
  ~SdlAudioSubsystem() {
    if (ok_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  SdlAudioSubsystem(const SdlAudioSubsystem&) = delete;
  SdlAudioSubsystem& operator=(const SdlAudioSubsystem&) = delete;

  bool ok() const { return ok_; }

 private:
  bool ok_;
};

}  // namespace plat
