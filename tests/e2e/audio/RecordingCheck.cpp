// Checks a recording of the game's audio output (44100 Hz, 16 bits, stereo, as SDL's disk driver
// writes it): somewhere in it the title screen's sounds start, sample for sample as the player
// renders them offline, and later the sounds of a game start.
// Usage: recording_check RECORDING SOUND_LIBRARY
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <vector>

#include "sound/SoundLibrary.h"
#include "sound/SoundNumbers.h"
#include "sound/VoicePlayer.h"

namespace {

struct NoLock final : snd::AudioLock {
  void lock() override {}
  void unlock() override {}
};

constexpr std::size_t rate = 44100;

// What the player produces for `frames` frames after the requests of `start`, made at one instant.
std::vector<std::int16_t> render(const snd::SoundLibrary& library, const std::function<void(snd::VoicePlayer&)>& start,
                                 std::size_t frames) {
  NoLock lock;
  snd::VoicePlayer player(lock);
  player.attach(library);
  start(player);
  std::vector<std::int16_t> out(frames * 2);
  player.mix(out);
  return out;
}

// The first frame at or after `from` where the recording holds `expected`.
std::optional<std::size_t> findRun(const std::vector<std::int16_t>& recording,
                                   const std::vector<std::int16_t>& expected, std::size_t from) {
  const std::size_t frames = recording.size() / 2, length = expected.size() / 2;
  for (std::size_t at = from; at + length <= frames; ++at)
    if (std::equal(expected.begin(), expected.end(), recording.begin() + static_cast<std::ptrdiff_t>(at * 2)))
      return at;
  return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s RECORDING SOUND_LIBRARY\n", argv[0]);
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), {});
  std::vector<std::int16_t> recording(bytes.size() / 2);
  std::memcpy(recording.data(), bytes.data(), recording.size() * 2);
  snd::SoundLibrary library;
  library.loadFromFile(argv[2]);

  // The title screen: the click, the scene change and the looping title music, started together;
  // half a second of it, as a loaded machine may start the game sooner in the recording's time.
  constexpr std::size_t titleFrames = rate / 2;
  const auto title = render(
      library,
      [](snd::VoicePlayer& p) {
        p.play(snd::Click);
        p.replay(snd::SceneChange);
        p.stop(snd::GameMusic);
        p.playLooped(snd::TitleMusic);
      },
      titleFrames);
  // A game start: the click, the in-game music and the scene change; the title music stops.
  const auto game = render(
      library,
      [](snd::VoicePlayer& p) {
        p.play(snd::Click);
        p.replay(snd::GameMusic);
        p.replay(snd::SceneChange);
      },
      rate / 2);

  const auto titleAt = findRun(recording, title, 0);
  if (!titleAt) {
    std::printf("FAIL: the title screen's sounds are not in the recording (%zu frames)\n", recording.size() / 2);
    return 1;
  }
  std::printf("title screen sounds start at %.3f s of the recording\n", static_cast<double>(*titleAt) / rate);
  const auto gameAt = findRun(recording, game, *titleAt + titleFrames);
  if (!gameAt) {
    std::printf("FAIL: the game start's sounds do not follow the title music\n");
    return 1;
  }
  std::printf("game start sounds start at %.3f s, after %.3f s of title music\n", static_cast<double>(*gameAt) / rate,
              static_cast<double>(*gameAt - *titleAt) / rate);
  return 0;
}
