#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "AllocationProbe.h"
#include "LibraryBytes.h"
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

}  // namespace
}  // namespace snd::test
