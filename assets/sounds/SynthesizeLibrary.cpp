// Writes the game's sound library "snd.sdl": every sound synthesized here, the same bytes on every build.
//   snd_synth <output file>
#include <filesystem>
#include <fstream>
#include <future>
#include <iostream>

#include "PcmEncoding.h"
#include "Pieces.h"
#include "sound/SoundLibraryWriter.h"

namespace {

using synth::Channels;
using synth::Track;

Channels silence(int rate, int channels) { return Channels(static_cast<std::size_t>(channels), Track(rate, 0.05)); }

struct Entry {
  const char* name;
  Channels (*make)();
  synth::SoundSettings settings;
};

// In library order: the game plays numbers 2, 3, 4, 6, 7, 9 and 10; the others hold their places.
const Entry kLibrary[] = {
    {"silence", [] { return silence(11025, 1); }, {8, 0}},
    {"silence", [] { return silence(22050, 1); }, {16, 0}},
    {"setfound", synth::setFoundChime, {16, 0.5}},
    {"cardturn", synth::cardTurnFlick, {16, 0.6, 0, -300}},
    {"music", synth::inGameMusic, {16, 0.75, 0, -300}},
    {"silence", [] { return silence(11025, 2); }, {8, 0}},
    {"miss", synth::missTones, {16, 0.55}},
    {"scene", synth::sceneChangeSwoosh, {16, 0.45}},
    {"silence", [] { return silence(44100, 2); }, {16, 0}},
    {"click", synth::clickTick, {8, 0.5, 0, -200}},
    {"title", synth::titleTheme, {16, 0.75, 0, -200}},
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: snd_synth <output file>\n";
    return 2;
  }
  // Each sound is rendered on a thread of its own: the music takes seconds, the build waits on it.
  std::vector<std::future<snd::Sound>> rendering;
  for (const Entry& entry : kLibrary)
    rendering.push_back(
        std::async(std::launch::async, [&entry] { return synth::encode(entry.make(), entry.name, entry.settings); }));
  std::vector<snd::Sound> sounds;
  for (auto& sound : rendering) sounds.push_back(sound.get());
  const std::vector<std::uint8_t> bytes = snd::writeSoundLibrary(sounds);

  const std::filesystem::path output = argv[1];
  if (output.has_parent_path()) std::filesystem::create_directories(output.parent_path());
  std::ofstream file(output, std::ios::binary);
  file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!file) {
    std::cerr << "snd_synth: cannot write " << output << "\n";
    return 1;
  }
  return 0;
}
