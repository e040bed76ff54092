// The real SDL audio device. SDL's disk driver writes what the callback produced to a file in
// real time, so these tests poll that file (with a generous limit) instead of using a virtual clock.
// It writes through a stdio buffer: what was rendered before the callback waits may reach the file
// only when the device closes, so the tests read the whole recording after closing.
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <thread>

#include "TestSounds.h"
#include "platform/audio/SdlAudioDevice.h"
#include "platform/audio/SoundOutput.h"

namespace snd::test {
namespace {

using Samples = std::vector<std::int16_t>;
using Clock = std::chrono::steady_clock;
constexpr auto kLimit = std::chrono::seconds(20);
constexpr auto kPoll = std::chrono::milliseconds(20);

Samples readRecording(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  Samples samples(bytes.size() / 2);
  if (!samples.empty()) std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
  return samples;
}

bool contains(const Samples& haystack, const Samples& needle) {
  return std::search(haystack.begin(), haystack.end(), needle.begin(), needle.end()) != haystack.end();
}

// A recognisable phrase: left counts up, right counts down.
Samples phrase() {
  Samples s;
  for (int i = 1; i <= 2000; ++i) {
    s.push_back(static_cast<std::int16_t>(7 * i));
    s.push_back(static_cast<std::int16_t>(-7 * i));
  }
  return s;
}

std::uintmax_t bytesIn(const std::filesystem::path& file) {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(file, error);
  return error ? 0 : size;
}

// True once the recording has not grown for half a second, some 20 buffers: the callback waits.
// A device that renders silence keeps it growing by 176 kB a second.
bool stopsGrowing(const std::filesystem::path& recording) {
  constexpr auto kStill = std::chrono::milliseconds(500);
  const auto limit = Clock::now() + kLimit;
  std::uintmax_t size = bytesIn(recording);
  auto since = Clock::now();
  while (Clock::now() < limit) {
    std::this_thread::sleep_for(kPoll);
    const std::uintmax_t now = bytesIn(recording);
    if (now != size) {
      size = now;
      since = Clock::now();
    } else if (Clock::now() - since >= kStill) {
      return true;
    }
  }
  return false;
}

// Runs `work` on a thread of its own; false if it has not returned within the limit. A hung
// thread is left behind, so the test fails instead of hanging.
template <typename Work>
bool returnsWithinLimit(Work work) {
  auto done = std::make_shared<std::atomic<bool>>(false);
  std::thread worker([done, work = std::move(work)]() mutable {
    work();
    *done = true;
  });
  const auto limit = Clock::now() + kLimit;
  while (!*done && Clock::now() < limit) std::this_thread::sleep_for(kPoll);
  if (!*done) {
    worker.detach();
    return false;
  }
  worker.join();
  return true;
}

std::size_t threadsOfThisProcess() {
  const auto tasks = std::filesystem::directory_iterator("/proc/self/task");
  return static_cast<std::size_t>(std::distance(begin(tasks), end(tasks)));
}

class DiskDevice : public testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", recording_.c_str(), 1);
  }
  void TearDown() override { std::filesystem::remove(recording_); }

  const std::filesystem::path recording_ =
      std::filesystem::temp_directory_path() / ("zandrevo-disk-audio-" + std::to_string(getpid()) + ".raw");
};

TEST_F(DiskDevice, PlaysTheMixOfThePlayer) {
  std::ostringstream diagnostics;
  auto output = std::make_unique<plat::SoundOutput>(diagnostics);
  ASSERT_TRUE(output->audible()) << diagnostics.str();
  EXPECT_EQ(diagnostics.str(), "");
  EXPECT_GT(output->bufferFrames(), 0);
  EXPECT_LE(output->bufferFrames(), 1024);  // 23.2 ms

  output->player().attach(libraryOf({deviceSound({1, 1}), deviceSound(phrase())}));
  output->player().replay(1);
  ASSERT_TRUE(stopsGrowing(recording_)) << "the device goes on rendering after the phrase ended";
  output.reset();
  EXPECT_TRUE(contains(readRecording(recording_), phrase())) << "the phrase never reached " << recording_;
}

TEST_F(DiskDevice, RendersNothingWhileNothingPlaysAndWakesForASound) {
  auto output = std::make_unique<plat::SoundOutput>();
  ASSERT_TRUE(output->audible());
  output->player().attach(libraryOf({deviceSound(phrase())}));
  ASSERT_TRUE(stopsGrowing(recording_)) << "the device renders while nothing plays";
  const std::uintmax_t beforeTheSound = bytesIn(recording_);

  output->player().replay(0);
  ASSERT_TRUE(stopsGrowing(recording_)) << "the device goes on rendering after the phrase ended";
  output.reset();
  EXPECT_TRUE(contains(readRecording(recording_), phrase()))
      << "the phrase after the wait never reached " << recording_;
  EXPECT_GE(bytesIn(recording_) - beforeTheSound, phrase().size() * 2);
}

// The sound output stops the device before it closes it; the device alone closes it playing.
TEST_F(DiskDevice, ClosesWhileTheCallbackWaits) {
  {
    auto output = std::make_unique<plat::SoundOutput>();
    ASSERT_TRUE(output->audible());
    ASSERT_TRUE(stopsGrowing(recording_));
    EXPECT_TRUE(returnsWithinLimit([output = std::move(output)]() mutable { output.reset(); }))
        << "closing the sound output hangs";
  }
  std::filesystem::remove(recording_);
  std::ostringstream diagnostics;
  auto device = std::make_unique<plat::SdlAudioDevice>(diagnostics);
  ASSERT_TRUE(device->isOpen()) << diagnostics.str();
  VoicePlayer player(*device);
  device->start(player);
  ASSERT_TRUE(stopsGrowing(recording_));
  EXPECT_TRUE(returnsWithinLimit([device = std::move(device)]() mutable { device.reset(); }))
      << "closing the playing device hangs";
}

TEST(NoDevice, PlaysSilentlyWithoutAThreadAndSaysSoOnce) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  std::ostringstream diagnostics;
  const std::size_t threadsBefore = threadsOfThisProcess();
  {
    plat::SoundOutput output(diagnostics);
    EXPECT_FALSE(output.audible());
    EXPECT_EQ(threadsOfThisProcess(), threadsBefore) << "an audio thread runs without a device";
    output.player().attach(libraryOf({deviceSound({1, 1})}));
    output.player().play(0);
    output.player().replay(0);
    output.player().playLooped(0);
    output.player().stop(0);
  }
  const std::string said = diagnostics.str();
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
  EXPECT_NE(said.find("no audio device"), std::string::npos) << said;
}

}  // namespace
}  // namespace snd::test
