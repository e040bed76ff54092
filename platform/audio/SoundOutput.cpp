/*
 * Starts the device on its player, and stops it first because player_ is destroyed before device_.
 */
#include "platform/audio/SoundOutput.h"

namespace plat {

SoundOutput::SoundOutput(std::ostream& diagnostics, SilentCallback silent)
    : device_(diagnostics, silent), player_(device_) {
  device_.start(player_);
}

SoundOutput::~SoundOutput() { device_.stop(); }

}  // namespace plat
