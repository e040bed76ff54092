// Writes a sound library of eleven 100 Hz 8-bit mono sounds of about 1 MB in all, the input that
// would take the most memory if voices were widened to the device format.
// Usage: make_slow_sound_seed OUTPUT
#include <cmath>
#include <cstdio>
#include <fstream>
#include <vector>

#include "sound/SoundLibraryWriter.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT\n", argv[0]);
    return 2;
  }
  std::vector<snd::Sound> sounds(11);
  for (std::size_t n = 0; n < sounds.size(); ++n) {
    sounds[n].format = snd::pcmFormat(1, 100, 8);
    sounds[n].name = "slow";
    sounds[n].samples.resize(95000);
    for (std::size_t i = 0; i < sounds[n].samples.size(); ++i)
      sounds[n].samples[i] = static_cast<std::uint8_t>(128 + std::lround(90 * std::sin(0.3 * i * (n + 1))));
  }
  const std::vector<std::uint8_t> bytes = snd::writeSoundLibrary(sounds);
  std::ofstream out(argv[1], std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!out) {
    std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[1]);
    return 1;
  }
  return 0;
}
