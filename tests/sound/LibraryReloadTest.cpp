// Reloading a library takes over the sounds that did not change, and a library whose sounds
// pass the limit holds none beyond it and fails to attach.
#include <gtest/gtest.h>

#include <stdexcept>

#include "LibraryBytes.h"
#include "TestSounds.h"
#include "sound/SoundLibraryReader.h"

namespace snd::test {
namespace {

// Two sounds; the first is longer than the reader's comparison piece, so a change past it is
// found only in a later piece.
std::vector<Sound> twoSounds() {
  return {soundOf(pcmFormat(1, 22050, 8), patternBytes(40000, 3), -200, -100),
          soundOf(pcmFormat(2, 44100, 16), patternBytes(4000, 4))};
}

struct Change {
  const char* what;
  void (*apply)(Sound&);
};

class Reload : public testing::TestWithParam<Change> {};

TEST_P(Reload, TakesOverOnlyWhatDidNotChange) {
  std::vector<Sound> sounds = twoSounds();
  const auto before = readSoundLibrary(writeSoundLibrary(sounds));
  GetParam().apply(sounds[0]);
  const auto after = readSoundLibrary(writeSoundLibrary(sounds), before);
  ASSERT_EQ(after.size(), 2u);
  EXPECT_EQ(after[1], before[1]);  // untouched: the same sound, not a copy
  EXPECT_NE(after[0], before[0]);
  EXPECT_EQ(after[0]->samples, sounds[0].samples);
  EXPECT_EQ(after[0]->pan, sounds[0].pan);
  EXPECT_EQ(after[0]->name, sounds[0].name);
}

INSTANTIATE_TEST_SUITE_P(Reader, Reload,
                         testing::Values(Change{"first_byte", [](Sound& s) { s.samples[0] ^= 1; }},
                                         Change{"byte_in_a_later_piece", [](Sound& s) { s.samples[20000] ^= 0x80; }},
                                         Change{"last_byte", [](Sound& s) { s.samples.back() ^= 1; }},
                                         Change{"length", [](Sound& s) { s.samples.pop_back(); }},
                                         Change{"pan", [](Sound& s) { s.pan = 300; }},
                                         Change{"name", [](Sound& s) { s.name = "other"; }},
                                         Change{"rate", [](Sound& s) { s.format = pcmFormat(1, 11025, 8); }}),
                         [](const testing::TestParamInfo<Change>& info) { return std::string(info.param.what); });

TEST(Reader, ReloadOfTheSameFileHoldsNothingNew) {
  const Bytes file = writeSoundLibrary(twoSounds());
  SoundLibrary library;
  library.loadFromBytes(file);
  const auto first = library.sounds();
  library.loadFromBytes(file);
  EXPECT_EQ(library.sounds(), first);
}

TEST(Reader, SoundsMovedToOtherPlacesAreReadAgain) {
  std::vector<Sound> sounds = twoSounds();
  const auto before = readSoundLibrary(writeSoundLibrary(sounds));
  std::swap(sounds[0], sounds[1]);
  const auto after = readSoundLibrary(writeSoundLibrary(sounds), before);
  EXPECT_EQ(after[0]->samples, sounds[0].samples);
  EXPECT_EQ(after[1]->samples, sounds[1].samples);
}

class SampleLimit : public testing::Test {
 protected:
  // Room for two sounds of 1000 bytes of samples in all.
  SoundLibrary limited{1000 + 2 * kSoundOverhead};
  NoLock lock;
  VoicePlayer player{lock};

  std::string attachError() {
    try {
      player.attach(limited);
    } catch (const std::runtime_error& e) {
      return e.what();
    }
    return "(attached)";
  }
};

// One empty place stands for every sound past the limit, however many there are.
TEST_F(SampleLimit, SoundsBeyondItAreNotHeld) {
  const WaveFormat f = pcmFormat(1, 44100, 8);
  limited.loadFromBytes(
      writeSoundLibrary(std::vector<Sound>{soundOf(f, patternBytes(600)), soundOf(f, patternBytes(400)),
                                           soundOf(f, patternBytes(1)), soundOf(f, patternBytes(2))}));
  ASSERT_EQ(limited.sounds().size(), 3u);
  EXPECT_NE(limited.sounds()[1], nullptr);  // exactly at the limit
  EXPECT_EQ(limited.sounds()[2], nullptr);
}

TEST_F(SampleLimit, AttachingFailsAndKeepsTheVoicesPlaying) {
  player.attach(libraryOf({deviceSound({7, 7, 8, 8, 9, 9})}));
  player.play(0);
  EXPECT_EQ(render(player, 1), (std::vector<std::int16_t>{7, 7}));

  const WaveFormat f = pcmFormat(1, 100, 8);
  limited.loadFromBytes(
      writeSoundLibrary(std::vector<Sound>{soundOf(f, patternBytes(900)), soundOf(f, patternBytes(200))}));
  EXPECT_EQ(attachError(), "CreateSoundBuffer Failed");
  EXPECT_EQ(player.voiceCount(), 1u);
  EXPECT_EQ(render(player, 3), (std::vector<std::int16_t>{8, 8, 9, 9, 0, 0}));
}

TEST_F(SampleLimit, AnErrorOfAnEarlierSoundComesFirst) {
  const WaveFormat f = pcmFormat(1, 100, 8);
  limited.loadFromBytes(
      writeSoundLibrary(std::vector<Sound>{soundOf(f, patternBytes(900), 10001), soundOf(f, patternBytes(200))}));
  EXPECT_EQ(attachError(), "SetPan Failed");
}

TEST_F(SampleLimit, AReadErrorAfterTheLimitStillFailsTheLoad) {
  const WaveFormat f = pcmFormat(1, 100, 8);
  Bytes file = writeSoundLibrary(std::vector<Sound>{soundOf(f, patternBytes(900)), soundOf(f, patternBytes(200))});
  file.pop_back();
  EXPECT_THROW(limited.loadFromBytes(file), std::runtime_error);
  EXPECT_EQ(limited.sounds().size(), 1u);  // still the stored tick
}

}  // namespace
}  // namespace snd::test
