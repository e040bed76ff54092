// The voices convert while they play. Checked sample for sample against the reference, which
// converts a whole sound at once: every accepted format, rates below, at and above the device's,
// stored gains, positions kept across mix calls and stops, and loops that carry their phase.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

#include "ReferenceConversion.h"
#include "TestSounds.h"

namespace snd::test {
namespace {

using Samples = std::vector<std::int16_t>;

// Renders `frames` frames in blocks of uneven sizes, so positions carry across mix calls.
Samples renderInBlocks(VoicePlayer& player, std::size_t frames) {
  static constexpr std::size_t kBlocks[] = {1, 333, 7, 512, 64, 1000};
  Samples out;
  for (std::size_t i = 0; out.size() < 2 * frames; ++i) {
    const std::size_t block = std::min(kBlocks[i % std::size(kBlocks)], frames - out.size() / 2);
    const Samples part = render(player, block);
    out.insert(out.end(), part.begin(), part.end());
  }
  return out;
}

struct Case {
  std::uint16_t channels, bits;
  std::uint32_t rate;
  std::int32_t pan = 0, volume = 0;
};

std::string nameOf(const testing::TestParamInfo<Case>& info) {
  const Case& c = info.param;
  std::string name = std::to_string(c.bits) + "bit_" + (c.channels == 2 ? "stereo_" : "mono_") + std::to_string(c.rate);
  if (c.pan != 0) name += "_pan" + std::string(c.pan < 0 ? "m" : "") + std::to_string(std::abs(c.pan));
  if (c.volume != 0) name += "_volume" + std::to_string(-c.volume);
  return name;
}

const Case kCases[] = {
    {1, 8, 11025},
    {2, 8, 11025},
    {1, 16, 11025, -300, -600},
    {2, 16, 11025},
    {1, 8, 22050},
    {2, 8, 22050},
    {1, 16, 22050},
    {2, 16, 22050, 1500, -200},
    {1, 8, 44100, 0, -2500},
    {2, 8, 44100},
    {1, 16, 44100},
    {2, 16, 44100, -10000, 0},
    {1, 8, 100},
    {2, 16, 100},
    {1, 16, 8000},
    {2, 8, 30001},
    {1, 16, 48000},
    {2, 16, 96000},
    {1, 8, 200000},
    {2, 8, 199999, 700, -9000},
};

class Conversion : public testing::TestWithParam<Case> {
 protected:
  Sound sound(std::size_t frames) const {
    const Case& c = GetParam();
    const WaveFormat format = pcmFormat(c.channels, c.rate, c.bits);
    return soundOf(format, patternBytes(frames * format.blockAlign, c.rate + c.bits), c.pan, c.volume);
  }
  void attach(const Sound& s) { player.attach(libraryOf({s})); }

  NoLock lock;
  VoicePlayer player{lock};
};

TEST_P(Conversion, PlayingOnceGivesTheReferenceThenSilence) {
  const Sound s = sound(GetParam().rate <= 8000 ? 40 : 900);
  const Samples reference = referenceConversion(s);
  attach(s);
  player.play(0);
  const Samples rendered = renderInBlocks(player, reference.size() / 2 + 300);
  EXPECT_EQ(Samples(rendered.begin(), rendered.begin() + static_cast<std::ptrdiff_t>(reference.size())), reference);
  EXPECT_TRUE(std::all_of(rendered.begin() + static_cast<std::ptrdiff_t>(reference.size()), rendered.end(),
                          [](std::int16_t v) { return v == 0; }));
}

TEST_P(Conversion, StopAndPlayResumeTheConversionWhereItStopped) {
  const Sound s = sound(GetParam().rate <= 8000 ? 40 : 900);
  const Samples reference = referenceConversion(s);
  attach(s);
  Samples heard;
  const auto listen = [&](std::size_t frames) {
    const Samples part = renderInBlocks(player, frames);
    heard.insert(heard.end(), part.begin(), part.end());
  };
  player.play(0);
  listen(123);
  player.stop(0);
  EXPECT_EQ(render(player, 50), Samples(100, 0));
  player.play(0);
  listen(reference.size() / 2 - 123);
  EXPECT_EQ(heard, reference);
}

// A loop goes on from its last frame into its first as if the sound were written out again and
// again: the same samples as the reference of the sound repeated, up to that one's last frame.
TEST_P(Conversion, LoopCarriesItsPhaseIntoTheNextPass) {
  const std::size_t frames = GetParam().rate <= 8000 ? 9 : 301;
  Sound once = sound(frames);
  Sound thrice = once;
  for (int pass = 1; pass < 3; ++pass)
    thrice.samples.insert(thrice.samples.end(), once.samples.begin(), once.samples.end());
  const std::uint64_t beforeLast = (3 * frames - 1) * std::uint64_t{44100};
  const std::size_t comparable = static_cast<std::size_t>((beforeLast + GetParam().rate - 1) / GetParam().rate);
  const Samples reference = referenceConversion(thrice);

  attach(once);
  player.playLooped(0);
  const Samples looped = renderInBlocks(player, comparable);
  EXPECT_EQ(looped, Samples(reference.begin(), reference.begin() + static_cast<std::ptrdiff_t>(2 * comparable)));
}

INSTANTIATE_TEST_SUITE_P(Voice, Conversion, testing::ValuesIn(kCases), nameOf);

// A 100 Hz sound is 441 device frames per source frame; a loop that held its last frame and
// then jumped back to the start would step there by the whole swing of the wave.
TEST(LoopSeam, IsAsSmoothAsTheRestOfTheLoop) {
  constexpr int kFrames = 20;
  std::vector<std::uint8_t> bytes;
  for (int i = 0; i < kFrames; ++i)
    bytes.push_back(static_cast<std::uint8_t>(128 + std::lround(100 * std::sin(2 * std::numbers::pi * i / kFrames))));
  NoLock lock;
  VoicePlayer player(lock);
  player.attach(libraryOf({soundOf(pcmFormat(1, 100, 8), bytes)}));
  player.playLooped(0);
  const Samples out = render(player, 3 * kFrames * 441);
  int largestStep = 0;
  for (std::size_t i = 2; i < out.size(); i += 2) largestStep = std::max(largestStep, std::abs(out[i] - out[i - 2]));
  // Within a source frame a step is a 441th of the difference of two neighbours (at most ~31 x 256).
  EXPECT_LE(largestStep, 20);
  EXPECT_GT(*std::max_element(out.begin(), out.end()), 25000);  // it did play the wave
}

}  // namespace
}  // namespace snd::test
