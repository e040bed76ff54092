#pragma once
// Reads a sound library in the "snd.sdl" layout: signature "SL10", a count, then the sounds.
// Every failure throws std::runtime_error carrying the text the game shows.
//
// `previous` is the library read before: a sound whose entry and samples are unchanged at the
// same place is taken over from it instead of being held a second time, so reloading the same
// file holds no new samples. Once the sounds, each counted with its samples and kSoundOverhead,
// together pass `byteLimit`, one null place stands for the rest, which are still read through
// for the errors of the file but not held (LibraryLimits.h).
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "sound/LibraryLimits.h"
#include "sound/Sound.h"

namespace snd {

// Parses a whole library held in memory. Bytes after the last sound are ignored.
std::vector<SharedSound> readSoundLibrary(std::span<const std::uint8_t> bytes,
                                          std::span<const SharedSound> previous = {},
                                          std::size_t byteLimit = kLibraryByteLimit);

// Reads the file once, straight into the sounds; a file that cannot be opened gives
// "Cannot open file <fileName>".
std::vector<SharedSound> readSoundLibraryFile(const std::string& fileName, std::span<const SharedSound> previous = {},
                                              std::size_t byteLimit = kLibraryByteLimit);
// The same for `file`, whose error names the file `shownName`.
std::vector<SharedSound> readSoundLibraryFile(const std::filesystem::path& file, std::string_view shownName,
                                              std::span<const SharedSound> previous = {},
                                              std::size_t byteLimit = kLibraryByteLimit);

}  // namespace snd
