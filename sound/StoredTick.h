#pragma once
// The single "tick" sound the main window carries before "snd.sdl" is loaded.
#include "sound/Sound.h"

namespace snd {

// PCM, 2 channels, 44100 Hz, 16 bits, pan 0, volume 0, 13104 bytes of samples.
Sound storedTickSound();

}  // namespace snd
