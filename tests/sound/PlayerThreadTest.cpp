// The mixer runs on its own thread, as the audio device runs it, while this thread plays, stops
// and attaches. Built with ThreadSanitizer this shows the audio lock covers every shared access.
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <thread>

#include "TestSounds.h"

namespace snd::test {
namespace {

class MutexLock final : public AudioLock {
 public:
  void lock() override { mutex_.lock(); }
  void unlock() override { mutex_.unlock(); }

 private:
  std::mutex mutex_;
};

// Sounds that hold one value each, with lengths that end and wrap at odd places.
Sound constant(std::int16_t value, std::size_t frames) {
  return deviceSound(std::vector<std::int16_t>(2 * frames, value));
}

// Every sum of a subset of `values`.
std::vector<bool> reachableSums(std::initializer_list<int> values, int limit) {
  std::vector<bool> reachable(static_cast<std::size_t>(limit), false);
  reachable[0] = true;
  for (int v : values)
    for (int s = limit - 1; s >= v; --s) reachable[static_cast<std::size_t>(s)] = reachable[s] || reachable[s - v];
  return reachable;
}

TEST(PlayerThreads, MixOnTheDeviceThreadWhileTheUiThreadPlaysAndAttaches) {
  MutexLock lock;
  VoicePlayer player(lock);
  const SoundLibrary first = libraryOf({constant(1, 301), constant(2, 77), constant(4, 1009)});
  const SoundLibrary second = libraryOf({constant(8, 513), constant(16, 64)});
  const std::vector<bool> valid = reachableSums({1, 2, 4}, 32);
  const std::vector<bool> validSecond = reachableSums({8, 16}, 32);

  std::atomic<bool> done{false};
  std::atomic<int> blocks{0};
  std::atomic<int> wrong{0};
  std::thread device([&] {
    std::vector<std::int16_t> out(2 * 512);
    while (!done || blocks < 200) {
      {
        std::lock_guard<AudioLock> guard(lock);
        player.mix(out);
      }
      for (std::size_t i = 0; i < out.size(); i += 2) {
        const int v = out[i];
        const bool fromOneLibrary = v >= 0 && v < 32 && (valid[v] || validSecond[v]);
        if (!fromOneLibrary || out[i + 1] != v) ++wrong;
      }
      ++blocks;
    }
  });

  for (int round = 0; round < 300; ++round) {
    player.attach(round % 2 == 0 ? first : second);
    for (int sound = 0; sound < 3; ++sound) {
      player.playLooped(sound);
      player.play((sound + 1) % 3);
      player.replay((sound + 2) % 3);
      player.stop(sound);
      player.play(sound);
    }
  }
  done = true;
  device.join();

  EXPECT_GE(blocks.load(), 200);
  EXPECT_EQ(wrong.load(), 0);
}

}  // namespace
}  // namespace snd::test
