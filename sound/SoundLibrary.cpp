/*
 * Holds the current sounds and hands them to the reader on each load as the ones to take over
 * from. The reader returns a new list, which is assigned only once complete, so an exception
 * leaves the old list in place.
 */
#include "sound/SoundLibrary.h"

#include "sound/SoundLibraryReader.h"
#include "sound/StoredTick.h"

namespace snd {

SoundLibrary::SoundLibrary(std::size_t byteLimit)
    : byteLimit_(byteLimit), sounds_{std::make_shared<const Sound>(storedTickSound())} {}

void SoundLibrary::loadFromFile(const std::string& fileName, const std::filesystem::path& otherFolder) {
  std::filesystem::path file = fileName;
  std::error_code ec;
  if (!otherFolder.empty() && file.is_relative() && !std::filesystem::exists(file, ec)) {
    std::filesystem::path there = otherFolder / file;
    if (std::filesystem::exists(there, ec)) file = std::move(there);
  }
  // The path found is opened, but errors carry the name asked for.
  sounds_ = readSoundLibraryFile(file, fileName, sounds_, byteLimit_);
}

void SoundLibrary::loadFromBytes(std::span<const std::uint8_t> bytes) {
  sounds_ = readSoundLibrary(bytes, sounds_, byteLimit_);
}

}  // namespace snd
