#include "platform/audio/SoundOutput.h"

namespace plat {

SoundOutput::SoundOutput(std::ostream& diagnostics) : device_(diagnostics), player_(device_) { device_.start(player_); }

SoundOutput::~SoundOutput() { device_.stop(); }

}  // namespace plat
