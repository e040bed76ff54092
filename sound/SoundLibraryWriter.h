#pragma once
// Writes sounds in the "snd.sdl" layout (used by the asset synthesizer and by tests).
#include <cstdint>
#include <span>
#include <vector>

#include "sound/Sound.h"

namespace snd {

std::vector<std::uint8_t> writeSoundLibrary(std::span<const Sound> sounds);

}  // namespace snd
