// The library the build synthesizes serves the whole game: eleven sounds, every one attachable,
// the cues audible, the music long and the title theme looping at a sensible length.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "ReferenceConversion.h"
#include "TestSounds.h"

namespace snd::test {
namespace {

double seconds(const Sound& s) {
  return static_cast<double>(s.samples.size()) / s.format.blockAlign / s.format.samplesPerSec;
}

int peakOf(const std::vector<std::int16_t>& samples) {
  int peak = 0;
  for (std::int16_t v : samples) peak = std::max(peak, std::abs(static_cast<int>(v)));
  return peak;
}

class SynthesizedLibrary : public testing::Test {
 protected:
  void SetUp() override { library.loadFromFile(ZANDREVO_SOUND_LIBRARY); }
  SoundLibrary library;
};

TEST_F(SynthesizedLibrary, HoldsElevenAttachableSounds) {
  ASSERT_EQ(library.sounds().size(), 11u);
  NoLock lock;
  VoicePlayer player(lock);
  player.attach(library);
  EXPECT_EQ(player.voiceCount(), 11u);
}

TEST_F(SynthesizedLibrary, CuesAreAudibleAndFillersSilent) {
  for (int n : {2, 3, 4, 6, 7, 9, 10}) EXPECT_GT(peakOf(referenceConversion(*library.sounds()[n])), 3000) << n;
  for (int n : {0, 1, 5, 8}) EXPECT_EQ(peakOf(referenceConversion(*library.sounds()[n])), 0) << n;
}

TEST_F(SynthesizedLibrary, MusicLastsAMinuteAndTheTitleLoopIsShort) {
  EXPECT_GE(seconds(*library.sounds()[4]), 60.0);
  EXPECT_GE(seconds(*library.sounds()[10]), 15.0);
  EXPECT_LE(seconds(*library.sounds()[10]), 30.0);
  for (int n : {2, 3, 6, 7, 9}) EXPECT_LT(seconds(*library.sounds()[n]), 2.0) << n;
}

}  // namespace
}  // namespace snd::test
