/*
 * Drives a VoicePlayer without a device: a test attaches sounds, starts or stops them by number,
 * and renders a chosen number of frames, so the expected output is exact to the sample. Sounds
 * pass through the library writer and reader on their way to the player. Voices keep their
 * position between calls, so the order of the renders matters: each one picks up where the last
 * left off. Further tests cover the stored pan and volume, sounds that attach must refuse, and the
 * tick held before any attach.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <stdexcept>

#include "TestSounds.h"
#include "sound/StoredTick.h"

namespace snd::test {
namespace {

using Samples = std::vector<std::int16_t>;

// Four frames whose left sample counts 1..4 and right sample -1..-4, so every frame is recognisable.
const Samples kRamp = {1, -1, 2, -2, 3, -3, 4, -4};

class Player : public testing::Test {
 protected:
  // The library is a temporary that is gone when this returns, so the player has to go on playing
  // without it.
  void attach(const std::vector<Sound>& sounds) { player.attach(libraryOf(sounds)); }
  Samples render(std::size_t frames) { return snd::test::render(player, frames); }

  // Must stay declared before `player`: members are built in this order and destroyed in reverse,
  // so the lock outlives the player that is given it.
  NoLock lock;
  VoicePlayer player{lock};
};

class RampPlayer : public Player {
 protected:
  void SetUp() override { attach({deviceSound(kRamp)}); }
};

TEST_F(RampPlayer, PlayResumesAStoppedVoiceWhereItStopped) {
  player.play(0);
  EXPECT_EQ(render(2), (Samples{1, -1, 2, -2}));
  player.stop(0);
  // A stopped voice renders silence and does not advance, so the next play begins at frame 3, not
  // 4.
  EXPECT_EQ(render(1), (Samples{0, 0}));
  player.play(0);
  EXPECT_EQ(render(3), (Samples{3, -3, 4, -4, 0, 0}));
}

TEST_F(RampPlayer, PlayRestartsAVoiceThatRanToItsEnd) {
  player.play(0);
  EXPECT_EQ(render(5), (Samples{1, -1, 2, -2, 3, -3, 4, -4, 0, 0}));
  player.play(0);
  EXPECT_EQ(render(2), (Samples{1, -1, 2, -2}));
}

TEST_F(RampPlayer, PlayLeavesAPlayingVoiceAlone) {
  player.play(0);
  render(2);
  player.play(0);
  EXPECT_EQ(render(1), (Samples{3, -3}));
}

TEST_F(RampPlayer, ReplayAlwaysRestarts) {
  player.play(0);
  render(3);
  player.replay(0);
  EXPECT_EQ(render(2), (Samples{1, -1, 2, -2}));
  player.stop(0);
  player.replay(0);
  EXPECT_EQ(render(5), (Samples{1, -1, 2, -2, 3, -3, 4, -4, 0, 0}));
}

TEST_F(RampPlayer, PlayLoopedContinuesFromThePositionAndWraps) {
  player.play(0);
  render(1);
  player.stop(0);
  player.playLooped(0);
  // One frame was used up before the stop, so six looped frames are 2, 3, 4, then 1, 2, 3. The
  // next call has to begin at frame 4.
  EXPECT_EQ(render(6), (Samples{2, -2, 3, -3, 4, -4, 1, -1, 2, -2, 3, -3}));
  EXPECT_EQ(render(3), (Samples{4, -4, 1, -1, 2, -2}));  // across mix calls too
}

TEST_F(RampPlayer, PlayLoopedOnAPlayingVoiceKeepsItsPlace) {
  player.play(0);
  render(3);
  player.playLooped(0);
  EXPECT_EQ(render(3), (Samples{4, -4, 1, -1, 2, -2}));
}

TEST_F(RampPlayer, StopEndsTheLoopButKeepsThePosition) {
  player.playLooped(0);
  render(6);  // wrapped once, now at frame 3
  player.stop(0);
  player.stop(0);  // a stopped voice is not affected
  EXPECT_EQ(render(1), (Samples{0, 0}));
  // The silent last frame shows that stop also cleared the looping; a voice still looping would
  // give 1, -1 there.
  player.play(0);  // once, from where it stopped
  EXPECT_EQ(render(3), (Samples{3, -3, 4, -4, 0, 0}));
}

// The device waits while this is false, so every way a voice starts or ends must show in it.
TEST_F(Player, PlayingTellsWhetherAnyVoicePlays) {
  attach({deviceSound(kRamp), deviceSound({5, 5})});
  EXPECT_FALSE(player.playing());
  player.play(0);
  player.playLooped(1);
  EXPECT_TRUE(player.playing());
  player.stop(1);
  EXPECT_TRUE(player.playing());
  // Exactly the length of the ramp: the voice must count as ended once its last frame is mixed,
  // without a further call that finds nothing left.
  render(4);  // the single play ends in the mix
  EXPECT_FALSE(player.playing());
  player.playLooped(1);
  render(100);
  EXPECT_TRUE(player.playing());  // a loop never ends by itself
  attach({deviceSound(kRamp)});
  EXPECT_FALSE(player.playing());
}

TEST_F(Player, VoicesMixAndClip) {
  attach({deviceSound({30000, -30000, 1000, 5}), deviceSound({10000, -10000, 2000, 7}), deviceSound({1, 1, 1, 1})});
  player.play(0);
  player.play(1);
  // The first frame sums to 40000 and -40000 and is held at the 16-bit limits instead of wrapping
  // round. The second is a plain sum, 1000 + 2000 and 5 + 7. The third sound was never started, so
  // its ones must not show.
  EXPECT_EQ(render(3), (Samples{32767, -32768, 3000, 12, 0, 0}));
}

TEST_F(Player, ASoundNeverOverlapsWithItself) {
  attach({deviceSound(kRamp)});
  player.play(0);
  render(1);
  player.replay(0);
  player.replay(0);
  EXPECT_EQ(render(1), (Samples{1, -1}));
}

struct Gain {
  std::int32_t pan, volume;
  std::int16_t left, right;
};

class StoredGain : public Player, public testing::WithParamInterface<Gain> {};

// A full-scale sample of 10000 on both channels, through the stored pan and volume:
// gain = 10^(attenuation / 2000), attenuation in hundredths of a dB.
TEST_P(StoredGain, ScalesTheSamples) {
  const Gain g = GetParam();
  attach({deviceSound({10000, 10000, -10000, -10000}, g.pan, g.volume)});
  player.play(0);
  const std::int16_t left = g.left, right = g.right;
  // Negating a 16-bit value gives an int, which a braced list of 16-bit samples does not accept
  // without the cast.
  EXPECT_EQ(render(2), (Samples{left, right, static_cast<std::int16_t>(-left), static_cast<std::int16_t>(-right)}));
}

// A positive pan is taken off the left channel, a negative one off the right, and the volume off
// both. For pan 1000 and volume -1000 the left gets -2000, a gain of 0.1 and so 1000; the right
// gets -1000, a gain of 0.3162 and so 3162.
INSTANTIATE_TEST_SUITE_P(Player, StoredGain,
                         testing::Values(Gain{0, 0, 10000, 10000},       // full volume, centre
                                         Gain{0, -600, 5012, 5012},      // -6 dB: 0.501187
                                         Gain{0, -2000, 1000, 1000},     // -20 dB
                                         Gain{0, -10000, 0, 0},          // silence
                                         Gain{-2000, 0, 10000, 1000},    // left: the right channel loses 20 dB
                                         Gain{2000, 0, 1000, 10000},     // right: the left channel loses 20 dB
                                         Gain{-10000, 0, 10000, 0},      // fully left
                                         Gain{1000, -1000, 1000, 3162},  // both: -20 dB left, -10 dB right
                                         Gain{-5000, -6000, 10, 0}),     // -60 dB left, beyond -100 dB right
                         [](const testing::TestParamInfo<Gain>& info) {
                           // A minus sign is not allowed in a test name, so -2000 is written
                           // m2000.
                           const auto signed_ = [](int v) { return (v < 0 ? "m" : "") + std::to_string(std::abs(v)); };
                           return "pan_" + signed_(info.param.pan) + "_volume_" + signed_(info.param.volume);
                         });

struct Unsupported {
  const char* what;
  WaveFormat format;
  std::size_t bytes;
  std::int32_t pan, volume;
  const char* error;
};

class UnsupportedSound : public Player, public testing::WithParamInterface<Unsupported> {};

TEST_P(UnsupportedSound, FailsAndKeepsThePreviousVoices) {
  attach({deviceSound(kRamp), deviceSound(kRamp)});
  player.play(0);
  render(1);

  const Unsupported& u = GetParam();
  Sound bad;
  bad.format = u.format;
  bad.samples.assign(u.bytes, 0x80);
  bad.pan = u.pan;
  bad.volume = u.volume;
  try {
    // The good sound comes first, so a player that replaced its voices one at a time would be
    // caught. The count alone would not tell, as both sets have two sounds; the ramp going on at
    // frame 2 does.
    attach({deviceSound({9, 9}), bad});
    FAIL() << "attached";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), u.error);
  }
  EXPECT_EQ(player.voiceCount(), 2u);
  EXPECT_EQ(render(2), (Samples{2, -2, 3, -3}));  // still playing where it was
}

const char* const kCreate = "CreateSoundBuffer Failed";

// Takes the format by value, so kMono16 stays unchanged for the other cases.
WaveFormat with(WaveFormat f, void (*change)(WaveFormat&)) {
  change(f);
  return f;
}

const WaveFormat kMono16 = pcmFormat(1, 44100, 16);

// The byte counts are whole frames where the format has a usable frame size, so that only the
// named property is wrong: 9 bytes for a block alignment of 3, 12 for three 16-bit channels. The
// exception is no_whole_frame, with 1 byte where a frame needs 2. Pan and volume lie one step
// outside the accepted range.
INSTANTIATE_TEST_SUITE_P(
    Player, UnsupportedSound,
    testing::Values(
        Unsupported{"adpcm", with(kMono16, [](WaveFormat& f) { f.formatTag = 2; }), 8, 0, 0, kCreate},
        Unsupported{"float", with(kMono16, [](WaveFormat& f) { f.formatTag = 3; }), 8, 0, 0, kCreate},
        Unsupported{"no_channels", with(kMono16, [](WaveFormat& f) { f.channels = 0; }), 8, 0, 0, kCreate},
        Unsupported{"three_channels", pcmFormat(3, 44100, 16), 12, 0, 0, kCreate},
        Unsupported{"zero_block_alignment", with(kMono16, [](WaveFormat& f) { f.blockAlign = 0; }), 8, 0, 0, kCreate},
        Unsupported{"block_alignment_off", with(kMono16, [](WaveFormat& f) { f.blockAlign = 3; }), 9, 0, 0, kCreate},
        Unsupported{"24_bits", pcmFormat(1, 44100, 24), 9, 0, 0, kCreate},
        Unsupported{"32_bits", pcmFormat(1, 44100, 32), 8, 0, 0, kCreate},
        Unsupported{"4_bits", with(pcmFormat(2, 44100, 4), [](WaveFormat& f) { f.blockAlign = 1; }), 8, 0, 0, kCreate},
        Unsupported{"zero_rate", pcmFormat(1, 0, 16), 8, 0, 0, kCreate},
        Unsupported{"no_whole_frame", kMono16, 1, 0, 0, kCreate},
        Unsupported{"pan_beyond_right", kMono16, 8, 10001, 0, "SetPan Failed"},
        Unsupported{"pan_beyond_left", kMono16, 8, -10001, 0, "SetPan Failed"},
        Unsupported{"volume_above_full", kMono16, 8, 0, 1, "SetVolume Failed"},
        Unsupported{"volume_below_silence", kMono16, 8, 0, -10001, "SetVolume Failed"}),
    [](const testing::TestParamInfo<Unsupported>& info) { return std::string(info.param.what); });

TEST_F(RampPlayer, NumbersWithoutAVoiceDoNothing) {
  player.playLooped(0);
  render(1);
  // Both neighbours of the only valid number and the extremes of int. Voice 0 is looping meanwhile
  // and must keep its place.
  for (int sound : {-1, 1, 11, INT_MAX, INT_MIN}) {
    player.play(sound);
    player.replay(sound);
    player.playLooped(sound);
    player.stop(sound);
  }
  EXPECT_EQ(render(2), (Samples{2, -2, 3, -3}));
}

TEST_F(Player, HoldsTheTickUntilALibraryIsAttached) {
  ASSERT_EQ(player.voiceCount(), 1u);
  player.play(1);  // only the tick is held
  EXPECT_EQ(render(1), (Samples{0, 0}));

  player.play(0);
  // The tick's 3276 frames and one more, which has to be silent.
  const Samples rendered = render(3276 + 1);
  const Sound tick = storedTickSound();
  Samples expected(tick.samples.size() / 2);
  // Each sample is stored low byte first, so bytes 2i and 2i + 1 make sample i.
  for (std::size_t i = 0; i < expected.size(); ++i)
    expected[i] = static_cast<std::int16_t>(tick.samples[2 * i] | (tick.samples[2 * i + 1] << 8));
  EXPECT_EQ(Samples(rendered.begin(), rendered.end() - 2), expected);
  EXPECT_EQ(Samples(rendered.end() - 2, rendered.end()), (Samples{0, 0}));  // it plays once
  const auto peak = *std::max_element(expected.begin(), expected.end());
  EXPECT_GT(peak, 3000);  // audible, not silence
}

TEST_F(Player, AttachStopsAndReplacesEveryVoice) {
  player.playLooped(0);
  render(10);
  attach({deviceSound(kRamp), deviceSound({5, 5}), deviceSound({6, 6})});
  EXPECT_EQ(player.voiceCount(), 3u);
  // The old voice 0 was looping, ten frames in. The new one under the same number must take over
  // neither its playing state nor its position.
  EXPECT_EQ(render(2), (Samples{0, 0, 0, 0}));
  player.play(0);
  EXPECT_EQ(render(1), (Samples{1, -1}));  // a fresh voice starts at its beginning
}

}  // namespace
}  // namespace snd::test
