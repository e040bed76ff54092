#include "sound/SoundLibrary.h"

#include "sound/SoundLibraryReader.h"
#include "sound/StoredTick.h"

namespace snd {

SoundLibrary::SoundLibrary() { sounds_.push_back(storedTickSound()); }

void SoundLibrary::loadFromFile(const std::string& fileName) { sounds_ = readSoundLibraryFile(fileName); }

void SoundLibrary::loadFromBytes(std::span<const std::uint8_t> bytes) { sounds_ = readSoundLibrary(bytes); }

}  // namespace snd
