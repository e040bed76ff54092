#include "sound/SoundLibrary.h"

#include "sound/SoundLibraryReader.h"
#include "sound/StoredTick.h"

namespace snd {

SoundLibrary::SoundLibrary(std::size_t sampleByteLimit)
    : sampleByteLimit_(sampleByteLimit), sounds_{std::make_shared<const Sound>(storedTickSound())} {}

void SoundLibrary::loadFromFile(const std::string& fileName) {
  sounds_ = readSoundLibraryFile(fileName, sounds_, sampleByteLimit_);
}

void SoundLibrary::loadFromBytes(std::span<const std::uint8_t> bytes) {
  sounds_ = readSoundLibrary(bytes, sounds_, sampleByteLimit_);
}

}  // namespace snd
