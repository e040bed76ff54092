#include "sound/SoundLibrary.h"

#include "sound/SoundLibraryReader.h"
#include "sound/StoredTick.h"

namespace snd {

SoundLibrary::SoundLibrary(std::size_t byteLimit)
    : byteLimit_(byteLimit), sounds_{std::make_shared<const Sound>(storedTickSound())} {}

void SoundLibrary::loadFromFile(const std::string& fileName) {
  sounds_ = readSoundLibraryFile(fileName, sounds_, byteLimit_);
}

void SoundLibrary::loadFromBytes(std::span<const std::uint8_t> bytes) {
  sounds_ = readSoundLibrary(bytes, sounds_, byteLimit_);
}

}  // namespace snd
