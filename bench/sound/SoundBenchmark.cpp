// Costs of the sound system on the game's own library:
//  - mixing one second of audio with every voice playing, in device-sized callbacks, and with the
//    title music alone, what the title screen plays (44100 Hz stereo, the device's own rate);
//  - loading "snd.sdl" and attaching it, which the main window does at every activation: the
//    first load reads every sound, a reload compares and takes over the unchanged ones.
#include <benchmark/benchmark.h>

#include <vector>

#include "sound/SoundLibrary.h"
#include "sound/SoundNumbers.h"
#include "sound/VoicePlayer.h"

namespace {

class NoLock final : public snd::AudioLock {
 public:
  void lock() override {}
  void unlock() override {}
};

constexpr std::size_t kCallbackFrames = 1024;  // what the audio device asks for at a time

void mixOneSecondLoops(benchmark::State& state, const std::vector<int>& sounds) {
  NoLock lock;
  snd::VoicePlayer player(lock);
  snd::SoundLibrary library;
  library.loadFromFile(ZANDREVO_SOUND_LIBRARY);
  player.attach(library);
  for (int sound : sounds) player.playLooped(sound);

  std::vector<std::int16_t> out(2 * kCallbackFrames);
  for (auto _ : state) {
    for (std::size_t frames = 0; frames < 44100; frames += kCallbackFrames) {
      player.mix(out);
      benchmark::DoNotOptimize(out.data());
    }
  }
  state.counters["voices"] = static_cast<double>(sounds.size());
  state.SetLabel("one iteration = 1 s of audio");
}

void BM_MixOneSecondAllVoicesPlaying(benchmark::State& state) {
  mixOneSecondLoops(state, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
}
BENCHMARK(BM_MixOneSecondAllVoicesPlaying)->Unit(benchmark::kMicrosecond);

void BM_MixOneSecondTitleMusic(benchmark::State& state) { mixOneSecondLoops(state, {snd::TitleMusic}); }
BENCHMARK(BM_MixOneSecondTitleMusic)->Unit(benchmark::kMicrosecond);

void BM_LoadSoundLibrary(benchmark::State& state) {
  for (auto _ : state) {
    snd::SoundLibrary library;
    library.loadFromFile(ZANDREVO_SOUND_LIBRARY);
  }
}
BENCHMARK(BM_LoadSoundLibrary)->Unit(benchmark::kMillisecond);

void BM_ReloadSoundLibrary(benchmark::State& state) {
  snd::SoundLibrary library;
  library.loadFromFile(ZANDREVO_SOUND_LIBRARY);
  for (auto _ : state) library.loadFromFile(ZANDREVO_SOUND_LIBRARY);
}
BENCHMARK(BM_ReloadSoundLibrary)->Unit(benchmark::kMillisecond);

void BM_AttachSoundLibrary(benchmark::State& state) {
  NoLock lock;
  snd::VoicePlayer player(lock);
  snd::SoundLibrary library;
  library.loadFromFile(ZANDREVO_SOUND_LIBRARY);
  for (auto _ : state) player.attach(library);
}
BENCHMARK(BM_AttachSoundLibrary)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
