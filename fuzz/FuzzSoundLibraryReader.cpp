// Feeds arbitrary bytes to the sound-library reader. Any input must either parse or throw
// std::runtime_error; a parsed library must hold no more sample bytes than the input, count
// within the library's limit, and have an empty place only as its last.
#include <cstdint>
#include <cstdlib>
#include <span>
#include <stdexcept>

#include "sound/SoundLibraryReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    const auto sounds = snd::readSoundLibrary(std::span(data, size));
    std::size_t held = 0, counted = 0;
    for (const snd::SharedSound& sound : sounds) {
      if (!sound && &sound != &sounds.back()) std::abort();
      held += sound ? sound->samples.size() : 0;
      counted += sound ? sound->samples.size() + snd::kSoundOverhead : 0;
    }
    if (sounds.empty() || held > size || counted > snd::kLibraryByteLimit) std::abort();
  } catch (const std::runtime_error&) {
  }
  return 0;
}
