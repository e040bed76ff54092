#pragma once
// The sound library and the player that plays it, as the main window uses them: load the
// library file, attach it to the player (which makes new voices), and request sounds.
#include <string>

#include "sound/SoundPlayer.h"

namespace app {

class SoundComponents {
 public:
  virtual ~SoundComponents() = default;
  virtual void LoadFromFile(const std::string& fileName) = 0;
  virtual void AttachLibrary() = 0;
  virtual snd::SoundPlayer& player() = 0;
};

}  // namespace app
