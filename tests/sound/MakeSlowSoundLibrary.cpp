// Writes a sound library of eleven 100 Hz 8-bit mono sounds of about BYTES in all: the library
// that would take the most memory if voices were widened to the device format (1,764 times its
// size). A quiet low hum, so a game played with it is still a game.
// Usage: make_slow_sound_library OUTPUT BYTES
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <vector>

#include "sound/SoundLibraryWriter.h"

int main(int argc, char** argv) {
  const long long total = argc == 3 ? std::atoll(argv[2]) : 0;
  if (total < 11 * 100) {
    std::fprintf(stderr, "usage: %s OUTPUT BYTES (at least 1100)\n", argv[0]);
    return 2;
  }
  std::vector<snd::Sound> sounds(11);
  for (std::size_t n = 0; n < sounds.size(); ++n) {
    sounds[n].format = snd::pcmFormat(1, 100, 8);
    sounds[n].name = "slow";
    sounds[n].samples.resize(static_cast<std::size_t>(total / 11 - 56));
    for (std::size_t i = 0; i < sounds[n].samples.size(); ++i)
      sounds[n].samples[i] = static_cast<std::uint8_t>(128 + std::lround(40 * std::sin(0.3 * i * (n + 1))));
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
