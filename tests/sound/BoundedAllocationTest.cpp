#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "AllocationProbe.h"
#include "LibraryBytes.h"
#include "TestSounds.h"
#include "sound/SoundLibraryReader.h"

namespace snd::test {
namespace {

std::size_t peakWhileReading(const Bytes& file) {
  return peakAllocatedDuring([&] { readSoundLibrary(file); });
}

TEST(BoundedAllocation, ProbeSeesTheSamplesOfAValidFile) {
  // The probe itself must notice a real allocation, or the bounds below prove nothing.
  const Bytes file = fileHeader("SL10", 1) + entryHeader({}, 100000) + Bytes(100000, 7);
  EXPECT_GE(peakWhileReading(file), 100000u);
}

TEST(BoundedAllocation, HugeCountOnATinyFile) {
  const Bytes file = fileHeader("SL10", 0x7FFFFFFF) + Bytes(12, 0);
  ASSERT_EQ(file.size(), 20u);
  EXPECT_LT(peakWhileReading(file), 1024u);
}

TEST(BoundedAllocation, HugeSampleLength) {
  const Bytes file = fileHeader("SL10", 1) + entryHeader({}, 0x7FFFFFFF) + Bytes(64, 1);
  EXPECT_LT(peakWhileReading(file), 1024u);
}

TEST(BoundedAllocation, HugeSampleLengthInAFile) {
  const auto path =
      std::filesystem::temp_directory_path() / ("zandrevo-allocation-" + std::to_string(getpid()) + ".sdl");
  const Bytes file = fileHeader("SL10", 1) + entryHeader({}, 0x7FFFFFFF) + Bytes(64, 1);
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
  EXPECT_LT(peakAllocatedDuring([&] { readSoundLibraryFile(path.string()); }),
            64u * 1024);  // the stream's own buffer included
  std::filesystem::remove(path);
}

TEST(BoundedAllocation, HugeCountOverManySmallEntriesStaysProportionalToTheFile) {
  Bytes file = fileHeader("SL10", 0x7FFFFFFF);
  for (int i = 0; i < 2000; ++i) file = file + entryHeader({}, 2) + Bytes{1, 2};
  EXPECT_LT(peakWhileReading(file), 8 * file.size());
}

// Eleven long 100 Hz 8-bit mono sounds, 4 MB in all: widened to the device format they would
// take 1,764 times that.
Bytes slowLibrary() {
  std::vector<Sound> sounds;
  for (std::uint32_t n = 0; n < 11; ++n) sounds.push_back(soundOf(pcmFormat(1, 100, 8), patternBytes(380000, n)));
  return writeSoundLibrary(sounds);
}

TEST(BoundedAllocation, AttachingHoldsNoSamples) {
  SoundLibrary library;
  library.loadFromBytes(slowLibrary());
  NoLock lock;
  VoicePlayer player(lock);
  EXPECT_LT(peakAllocatedDuring([&] { player.attach(library); }), 4096u);
  EXPECT_EQ(player.voiceCount(), 11u);
}

TEST(BoundedAllocation, ReloadingHoldsOnlyTheSoundsThatChanged) {
  const Bytes file = slowLibrary();
  SoundLibrary library;
  library.loadFromBytes(file);
  EXPECT_LT(peakAllocatedDuring([&] { library.loadFromBytes(file); }), 64u * 1024);

  Bytes changed = file;
  changed.back() ^= 1;  // the last sample of the last sound
  const std::size_t peak = peakAllocatedDuring([&] { library.loadFromBytes(changed); });
  EXPECT_GE(peak, 380000u);
  EXPECT_LT(peak, 380000u + 64 * 1024);
}

// A file just past the limit, with no blocks on disk behind it: loading it reads none of its
// samples, and attaching fails as a buffer that gets no memory would.
TEST(BoundedAllocation, ALibraryPastTheLimitIsNotHeld) {
  const auto path = std::filesystem::temp_directory_path() / ("zandrevo-limit-" + std::to_string(getpid()) + ".sdl");
  const std::size_t length = kLibraryByteLimit + 1;
  const Bytes head = fileHeader("SL10", 1) + entryHeader({}, static_cast<std::int32_t>(length));
  {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(head.data()), static_cast<std::streamsize>(head.size()));
  }
  std::filesystem::resize_file(path, head.size() + length);

  SoundLibrary library;
  EXPECT_LT(peakAllocatedDuring([&] { library.loadFromFile(path.string()); }), 64u * 1024);
  std::filesystem::remove(path);
  ASSERT_EQ(library.sounds().size(), 1u);
  NoLock lock;
  VoicePlayer player(lock);
  EXPECT_THROW(
      {
        try {
          player.attach(library);
        } catch (const std::runtime_error& e) {
          EXPECT_STREQ(e.what(), "CreateSoundBuffer Failed");
          throw;
        }
      },
      std::runtime_error);
  EXPECT_EQ(player.voiceCount(), 1u);  // the stored tick
}

// Ten million one-byte sounds, a 450 MB file: each sound counts with what it costs besides its
// sample, so the library stops holding sounds at its limit, whatever their number, and a
// library past it does not attach.
TEST(BoundedAllocation, TenMillionOneByteSoundsStayWithinTheLimit) {
  constexpr std::int32_t count = 10'000'000;
  const auto path = std::filesystem::temp_directory_path() / ("zandrevo-tiny-" + std::to_string(getpid()) + ".sdl");
  {
    const Bytes entry = entryHeader({1, 1, 8000, 8000, 1, 8}, 1) + Bytes{0x80};
    Bytes block;
    for (int i = 0; i < 100'000; ++i) block.insert(block.end(), entry.begin(), entry.end());
    std::ofstream out(path, std::ios::binary);
    const Bytes head = fileHeader("SL10", count);
    out.write(reinterpret_cast<const char*>(head.data()), static_cast<std::streamsize>(head.size()));
    for (int i = 0; i < count / 100'000; ++i)
      out.write(reinterpret_cast<const char*>(block.data()), static_cast<std::streamsize>(block.size()));
    ASSERT_TRUE(out.flush());
  }
  SoundLibrary library;
  const std::size_t peak = peakAllocatedDuring([&] { library.loadFromFile(path.string()); });
  std::filesystem::remove(path);
  EXPECT_LE(peak, kLibraryByteLimit);
  EXPECT_GE(peak, kLibraryByteLimit / 8) << "the sounds up to the limit are held";
  ASSERT_GT(library.sounds().size(), 1u) << "the file was read";
  EXPECT_LT(library.sounds().size(), std::size_t{count});
  EXPECT_EQ(library.sounds().back(), nullptr);

  NoLock lock;
  VoicePlayer player(lock);
  std::string error;
  EXPECT_LT(peakAllocatedDuring([&] {
              try {
                player.attach(library);
              } catch (const std::runtime_error& e) {
                error = e.what();
              }
            }),
            4096u);
  EXPECT_EQ(error, "CreateSoundBuffer Failed");
  EXPECT_EQ(player.voiceCount(), 1u);  // the stored tick
}

}  // namespace
}  // namespace snd::test
