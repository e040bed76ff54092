/*
 * Pins the reference conversion to hand-computed samples, so that mixer tests comparing against it
 * rest on fixed numbers. Each case builds a small PCM sound, converts it whole and compares the
 * interleaved left/right output exactly. The cases cover decoding, interpolation, decimation and
 * output length.
 */
#include <gtest/gtest.h>

#include "ReferenceConversion.h"

namespace snd::test {
namespace {

using Samples = std::vector<std::int16_t>;

// Pan and volume keep their defaults; the expected values hold only at unity gain.
Sound soundOf(WaveFormat format, std::vector<std::uint8_t> bytes) {
  Sound s;
  s.format = format;
  s.samples = std::move(bytes);
  return s;
}

// A byte maps to (byte - 128) * 256, so 0xFF gives 127 * 256 = 32512, short of full scale.
TEST(ReferenceConversion, EightBitMonoIsCentredAndScaledToBothChannels) {
  const Sound s = soundOf(pcmFormat(1, 44100, 8), {0x80, 0xFF, 0x00, 0xC0});
  EXPECT_EQ(referenceConversion(s), (Samples{0, 0, 32512, 32512, -32768, -32768, 16384, 16384}));
}

TEST(ReferenceConversion, EightBitStereoKeepsItsChannels) {
  const Sound s = soundOf(pcmFormat(2, 44100, 8), {0x80, 0x90, 0x70, 0x80});
  EXPECT_EQ(referenceConversion(s), (Samples{0, 4096, -4096, 0}));
}

TEST(ReferenceConversion, SixteenBitMonoIsLittleEndianAndSigned) {
  const Sound s = soundOf(pcmFormat(1, 44100, 16), {0x34, 0x12, 0xFF, 0xFF, 0x00, 0x80});
  EXPECT_EQ(referenceConversion(s), (Samples{0x1234, 0x1234, -1, -1, -32768, -32768}));
}

// Five bytes at 4 bytes per frame make one whole frame; the integer division drops the fifth.
TEST(ReferenceConversion, APartialLastFrameIsDropped) {
  const Sound s = soundOf(pcmFormat(2, 44100, 16), {1, 0, 2, 0, 3});
  EXPECT_EQ(referenceConversion(s), (Samples{1, 2}));
}

TEST(ReferenceConversion, HalfRateIsInterpolatedLinearly) {
  // 0, 1000, -1000 at 22050 Hz: every source frame, then the midpoint to the next; the last holds.
  const Sound s = soundOf(pcmFormat(1, 22050, 16), {0x00, 0x00, 0xE8, 0x03, 0x18, 0xFC});
  EXPECT_EQ(referenceConversion(s), (Samples{0, 0, 500, 500, 1000, 1000, 0, 0, -1000, -1000, -1000, -1000}));
}

// Two frames give 8 output frames; the last four hold 1024 because no next frame exists.
TEST(ReferenceConversion, QuarterRateFillsThreeStepsBetweenFrames) {
  const Sound s = soundOf(pcmFormat(1, 11025, 8), {0x80, 0x84});  // 0, 1024
  EXPECT_EQ(referenceConversion(s),
            (Samples{0, 0, 256, 256, 512, 512, 768, 768, 1024, 1024, 1024, 1024, 1024, 1024, 1024, 1024}));
}

TEST(ReferenceConversion, FrameCountFollowsTheRate) {
  EXPECT_EQ(deviceFrameCount(44100, 44100), 44100u);
  EXPECT_EQ(deviceFrameCount(22050, 22050), 44100u);
  EXPECT_EQ(deviceFrameCount(48000, 48000), 44100u);
  EXPECT_EQ(deviceFrameCount(3, 22050), 6u);
  EXPECT_EQ(deviceFrameCount(1, 200000), 1u);  // never less than one frame
  // The product with 44100 exceeds 32 bits, so this needs the 64-bit intermediate.
  EXPECT_EQ(deviceFrameCount(0x7FFFFFFF, 100), 0x7FFFFFFFull * 441);
}

// Each step adds 88200 and subtracts 44100 twice, leaving fraction 0, so skipped frames carry no
// weight.
TEST(ReferenceConversion, HigherRateIsDecimated) {
  // 88200 Hz: every second source frame.
  const Sound s = soundOf(pcmFormat(1, 88200, 8), {0x80, 0x90, 0xA0, 0xB0, 0xC0, 0xD0});
  EXPECT_EQ(referenceConversion(s), (Samples{0, 0, 8192, 8192, 16384, 16384}));
}

}  // namespace
}  // namespace snd::test
