#pragma once
// Reads a sound library in the "snd.sdl" layout: signature "SL10", a count, then the sounds.
// Every failure throws std::runtime_error carrying the text the game shows.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "sound/Sound.h"

namespace snd {

// Parses a whole library held in memory. Bytes after the last sound are ignored.
std::vector<Sound> readSoundLibrary(std::span<const std::uint8_t> bytes);

// Reads the file and parses it; a file that cannot be opened gives "Cannot open file <fileName>".
std::vector<Sound> readSoundLibraryFile(const std::string& fileName);

}  // namespace snd
