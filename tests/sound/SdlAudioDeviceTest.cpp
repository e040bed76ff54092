// The real SDL audio device. SDL's disk driver writes what the callback produced to a file in
// real time, so these tests poll that file (with a generous limit) instead of using a virtual clock.
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "TestSounds.h"
#include "platform/audio/SoundOutput.h"

namespace snd::test {
namespace {

using Samples = std::vector<std::int16_t>;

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
  plat::SoundOutput output(diagnostics);
  ASSERT_TRUE(output.audible()) << diagnostics.str();
  EXPECT_EQ(diagnostics.str(), "");
  EXPECT_GT(output.bufferFrames(), 0);
  EXPECT_LE(output.bufferFrames(), 1024);

  output.player().attach(libraryOf({deviceSound({1, 1}), deviceSound(phrase())}));
  output.player().replay(1);

  const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  bool heard = false;
  while (!heard && std::chrono::steady_clock::now() < limit) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    heard = contains(readRecording(recording_), phrase());
  }
  EXPECT_TRUE(heard) << "the phrase never reached " << recording_;
}

TEST(NoDevice, PlaysSilentlyAndSaysSoOnce) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  std::ostringstream diagnostics;
  {
    plat::SoundOutput output(diagnostics);
    EXPECT_FALSE(output.audible());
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
