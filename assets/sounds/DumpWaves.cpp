// Writes every sound of a library as a WAV file, to check the synthesized sounds with other tools.
//   snd_dump_wav <library> <folder>   writes <folder>/NN_<name>.wav
#include <filesystem>
#include <fstream>
#include <iostream>
#include <stdexcept>

#include "sound/SoundLibraryReader.h"

namespace {

// Writes the lowest bytes first, as RIFF requires, and drops those above the count: 0x1234 in 2
// bytes goes out as 34, 12.
void put(std::ofstream& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.put(static_cast<char>(value >> (8 * i)));
}

void writeWave(const std::filesystem::path& path, const snd::Sound& sound) {
  std::ofstream out(path, std::ios::binary);
  const auto size = static_cast<std::uint32_t>(sound.samples.size());
  const snd::WaveFormat& f = sound.format;
  out.write("RIFF", 4);
  // The RIFF length leaves out its own 8-byte header: 4 for WAVE, 24 for the format chunk and 8
  // for the data header make 36, plus the samples.
  put(out, 36 + size, 4);
  out.write("WAVEfmt ", 8);
  // Length of the six fields that follow: 2 + 2 + 4 + 4 + 2 + 2.
  put(out, 16, 4);
  put(out, f.formatTag, 2);
  put(out, f.channels, 2);
  put(out, f.samplesPerSec, 4);
  put(out, f.avgBytesPerSec, 4);
  put(out, f.blockAlign, 2);
  put(out, f.bitsPerSample, 2);
  out.write("data", 4);
  put(out, size, 4);
  out.write(reinterpret_cast<const char*>(sound.samples.data()), size);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: snd_dump_wav <library> <folder>\n";
    return 2;
  }
  try {
    const auto sounds = snd::readSoundLibraryFile(argv[1]);
    std::filesystem::create_directories(argv[2]);
    for (std::size_t i = 0; i < sounds.size(); ++i) {
      // Padding to two digits makes names sort in library order up to 99.
      const std::string number = (i < 10 ? "0" : "") + std::to_string(i);
      // An empty entry stops the dump with exit code 1; files written before it stay in the
      // folder.
      if (!sounds[i]) throw std::runtime_error("sound " + number + " passes the library's limit");
      writeWave(std::filesystem::path(argv[2]) / (number + "_" + sounds[i]->name + ".wav"), *sounds[i]);
    }
  } catch (const std::exception& e) {
    std::cerr << "snd_dump_wav: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
