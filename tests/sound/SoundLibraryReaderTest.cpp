/*
 * Feeds the sound library reader byte strings and files, well formed or damaged, and checks the
 * sounds it returns or the exact text of its std::runtime_error. The inputs are put together from
 * a file header, entry headers and sample bytes; the file tests write such bytes to a temporary
 * path and expect the same texts as in memory. The last tests cover where SoundLibrary looks for a
 * relative path and what it holds before any load. The lookup test moves the working folder of the
 * whole process and has to put it back.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "LibraryBytes.h"
#include "sound/SoundLibrary.h"
#include "sound/SoundLibraryReader.h"

namespace snd::test {
namespace {

// Only std::runtime_error becomes text. Anything else, such as std::bad_alloc from an allocation
// sized by a huge stated length, escapes and fails the test.
std::string errorOf(const Bytes& bytes) {
  try {
    readSoundLibrary(bytes);
  } catch (const std::runtime_error& e) {
    return e.what();
  }
  // Equal to none of the expected texts, so damaged input that is accepted shows up as a mismatch.
  return "(no error)";
}

std::string fileErrorOf(const std::string& path) {
  try {
    readSoundLibraryFile(path);
  } catch (const std::runtime_error& e) {
    return e.what();
  }
  return "(no error)";
}

// Four bytes, which make two 16-bit samples. The length given to entryHeader counts bytes, so 4
// fits exactly and 5 asks for one byte more than is there.
const Bytes kFourSamples = {1, 2, 3, 4};

// One 16-bit mono sound of two frames.
Bytes oneSoundFile(std::string_view signature = "SL10") {
  return fileHeader(signature, 1) + entryHeader({}, 4) + kFourSamples;
}

struct Malformed {
  const char* what;
  Bytes bytes;
  const char* error;
};

class MalformedLibrary : public testing::TestWithParam<Malformed> {};

TEST_P(MalformedLibrary, FailsWithItsText) { EXPECT_EQ(errorOf(GetParam().bytes), GetParam().error); }

const char* const kNotLibrary = "Not a valid Sound Library File";
const char* const kNoSounds = "TDGCSounds: GemMem Failed for FSounds";
const char* const kNoData = "TDGCSounds: GemMem Failed for Sound.Data";
const char* const kStream = "Stream read error";

// The cases fix the order of the checks as well as the texts: WAVE followed by a single count byte
// must fail on the signature, not on the incomplete count. The count 0x7FFFFFFF comes with 12
// bytes of entry data, fewer than the 43 that are already too short for one entry header, so
// reading must end there with a stream error.
INSTANTIATE_TEST_SUITE_P(
    Reader, MalformedLibrary,
    testing::Values(
        Malformed{"empty file", {}, kStream}, Malformed{"signature cut short", {'S', 'L', '1'}, kStream},
        Malformed{"no count", {'S', 'L', '1', '0'}, kStream},
        Malformed{"count cut short", {'S', 'L', '1', '0', 1, 0}, kStream},
        Malformed{"wrong signature", fileHeader("SL11", 1) + entryHeader({}, 4) + kFourSamples, kNotLibrary},
        Malformed{"RIFF file", fileHeader("RIFF", 1), kNotLibrary},
        Malformed{"signature checked before the count is read", {'W', 'A', 'V', 'E', 1}, kNotLibrary},
        Malformed{"no sounds", fileHeader("SL10", 0), kNoSounds},
        Malformed{"negative count", fileHeader("SL10", -3) + entryHeader({}, 4) + kFourSamples, kNoSounds},
        Malformed{"entry header cut short", fileHeader("SL10", 1) + Bytes(43, 0), kStream},
        Malformed{"zero sample length", fileHeader("SL10", 1) + entryHeader({}, 0) + kFourSamples, kNoData},
        Malformed{"negative sample length", fileHeader("SL10", 1) + entryHeader({}, -1) + kFourSamples, kNoData},
        Malformed{"samples cut short", fileHeader("SL10", 1) + entryHeader({}, 5) + kFourSamples, kStream},
        Malformed{"second entry missing", fileHeader("SL10", 2) + entryHeader({}, 4) + kFourSamples, kStream},
        Malformed{"huge count on a tiny file", fileHeader("SL10", 0x7FFFFFFF) + Bytes(12, 0), kStream},
        Malformed{"huge sample length", fileHeader("SL10", 1) + entryHeader({}, 0x7FFFFFFF) + kFourSamples, kStream},
        Malformed{"zero length in a later entry",
                  fileHeader("SL10", 2) + entryHeader({}, 4) + kFourSamples + entryHeader({}, 0), kNoData}),
    [](const testing::TestParamInfo<Malformed>& info) {
      // GoogleTest accepts only letters, digits and underscores in a parameter name, so "no count"
      // becomes no_count. The descriptions must stay distinct after this change.
      std::string name = info.param.what;
      for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      return name;
    });

TEST(Reader, EveryTruncationIsAStreamReadError) {
  const Bytes full = fileHeader("SL10", 2) + entryHeader({}, 4) + kFourSamples + entryHeader({}, 2) + Bytes{9, 9};
  ASSERT_EQ(readSoundLibrary(full).size(), 2u);
  // One of the cuts falls right after the first entry. The header still promises two sounds, so
  // even an end between entries is an error.
  for (std::size_t length = 0; length < full.size(); ++length)
    EXPECT_EQ(errorOf(Bytes(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(length))), kStream)
        << "cut at " << length;
}

TEST(Reader, SignatureIgnoresLetterCase) {
  for (const char* signature : {"sl10", "Sl10", "sL10"})
    EXPECT_EQ(readSoundLibrary(oneSoundFile(signature)).size(), 1u) << signature;
}

TEST(Reader, BytesAfterTheLastEntryAreIgnored) {
  const auto sounds = readSoundLibrary(oneSoundFile() + Bytes{'j', 'u', 'n', 'k', 0, 0, 0xFF});
  ASSERT_EQ(sounds.size(), 1u);
  EXPECT_EQ(sounds[0]->samples, kFourSamples);
}

TEST(Reader, ReadsEveryFieldOfAnEntry) {
  // The entry under test comes second, so its fields are right only if the reader has passed over
  // the first header and exactly its four sample bytes.
  EntryFields f;
  f.tag = 1;
  f.channels = 2;
  f.rate = 22050;
  f.byteRate = 22050 * 2;
  f.blockAlign = 2;
  f.bits = 8;
  f.name = "chime";
  f.pan = -300;
  f.volume = -1200;
  const Bytes samples = {0x80, 0x81, 0x7F, 0x00, 0xFF, 0x10};
  const auto sounds =
      readSoundLibrary(fileHeader("SL10", 2) + entryHeader({}, 4) + kFourSamples + entryHeader(f, 6) + samples);
  ASSERT_EQ(sounds.size(), 2u);
  const Sound& s = *sounds[1];
  EXPECT_EQ(s.format, (WaveFormat{1, 2, 22050, 44100, 2, 8, 0}));
  EXPECT_EQ(s.name, "chime");
  EXPECT_EQ(s.pan, -300);
  EXPECT_EQ(s.volume, -1200);
  EXPECT_EQ(s.samples, samples);
  EXPECT_EQ(sounds[0]->samples, kFourSamples);
}

// The stated length of 200 is cut to 11, so the name is the 'a' and the ten zero bytes behind it.
// The expected string is built with a count because a literal would end at its first zero.
TEST(Reader, NameLengthByteBeyondTheFieldIsCut) {
  Bytes file = oneSoundFile();
  file[8 + 20] = 200;  // the length byte of the name
  file[8 + 21] = 'a';
  EXPECT_EQ(readSoundLibrary(file)[0]->name, std::string("a") + std::string(10, '\0'));
}

TEST(ReaderFile, MissingFileNamesTheFile) {
  EXPECT_EQ(fileErrorOf("no-such-library.sdl"), "Cannot open file no-such-library.sdl");
}

// What is not a regular file cannot be opened, and is never opened for reading: a FIFO would
// block until a writer came, a device read for ever.
TEST(ReaderFile, WhatIsNoRegularFileCannotBeOpened) {
  const auto dir = std::filesystem::temp_directory_path() / ("zandrevo-not-a-file-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  const std::string fifo = (dir / "fifo.sdl").string(), device = (dir / "zero.sdl").string();
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  // A link reaches the endless device without the privileges needed to create a device node.
  // remove_all later deletes the link, not its target.
  std::filesystem::create_symlink("/dev/zero", device);
  for (const std::string& path : {dir.string(), fifo, device})
    EXPECT_EQ(fileErrorOf(path), "Cannot open file " + path) << path;
  std::filesystem::remove_all(dir);
}

class LibraryFile : public testing::Test {
 protected:
  // Opening truncates what an earlier call left, and the stream closes on return, so the reader
  // meets exactly these bytes.
  void write(const Bytes& bytes) {
    std::ofstream out(path_, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  void TearDown() override { std::filesystem::remove(path_); }
  // One file per test and process: ctest runs the tests of this program side by side.
  std::string path_ = (std::filesystem::temp_directory_path() /
                       ("zandrevo-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
                        std::to_string(getpid()) + ".sdl"))
                          .string();
};

TEST_F(LibraryFile, LoadsFromAFile) {
  write(oneSoundFile("sl10"));
  SoundLibrary library;
  library.loadFromFile(path_);
  ASSERT_EQ(library.sounds().size(), 1u);
  EXPECT_EQ(library.sounds()[0]->samples, kFourSamples);
}

TEST_F(LibraryFile, ReadsLikeTheBytesAtEveryTruncation) {
  const Bytes full = fileHeader("SL10", 2) + entryHeader({}, 4) + kFourSamples + entryHeader({}, 2) + Bytes{9, 9};
  for (std::size_t length = 0; length < full.size(); ++length) {
    write(Bytes(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(length)));
    EXPECT_EQ(fileErrorOf(path_), kStream) << "cut at " << length;
  }
  write(full + Bytes{1, 2, 3});
  EXPECT_EQ(readSoundLibraryFile(path_).size(), 2u);
}

TEST_F(LibraryFile, FailedLoadKeepsTheSoundsHeldBefore) {
  SoundLibrary library;
  // Two sounds are held first: a single one could not be told from the tick of a fresh library or
  // from the one sound in the rejected file.
  library.loadFromBytes(fileHeader("SL10", 2) + entryHeader({}, 4) + kFourSamples + entryHeader({}, 4) + kFourSamples);
  write(oneSoundFile("XL10"));
  EXPECT_THROW(library.loadFromFile(path_), std::runtime_error);
  EXPECT_EQ(library.sounds().size(), 2u);
}

// "snd.sdl" is read from the current folder; when it is not there, from the program's own.
TEST(LibraryLookup, TakesTheWorkingFolderFirstAndTheProgramFolderWhenItHasNone) {
  // `damaged` is a file that exists but has a wrong signature. Its row shows that the program
  // folder stands in only for a missing file: the load fails although a good copy lies there.
  enum Place { none, good, damaged };
  struct Case {
    Place working, program;
    std::size_t sounds;  // 0: the load fails
    std::string error;
  } cases[] = {
      {good, none, 1, ""},
      {none, good, 2, ""},
      {good, good, 1, ""},
      {none, none, 0, "Cannot open file snd.sdl"},
      {damaged, good, 0, "Not a valid Sound Library File"},
  };
  const auto root = std::filesystem::temp_directory_path() / ("zandrevo-lookup-" + std::to_string(getpid()));
  const auto previous = std::filesystem::current_path();
  for (const Case& c : cases) {
    std::filesystem::remove_all(root);
    const auto working = root / "working", program = root / "program";
    std::filesystem::create_directories(working);
    std::filesystem::create_directories(program);
    // One sound in the working folder's library, two in the program folder's.
    const auto put = [](const std::filesystem::path& file, Place place, int count) {
      if (place == none) return;
      // A damaged file is a complete one-sound library except for its signature, whatever `count`
      // says. A good one states `count`, and the loop appends that many entries.
      Bytes bytes = place == damaged ? oneSoundFile("XL10") : fileHeader("SL10", count);
      for (int i = 0; place == good && i < count; ++i) bytes = bytes + entryHeader({}, 4) + kFourSamples;
      // The temporary stream closes at the end of this statement, so the file is complete before
      // it is loaded.
      std::ofstream(file, std::ios::binary)
          .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    };
    put(working / "snd.sdl", c.working, 1);
    put(program / "snd.sdl", c.program, 2);
    std::filesystem::current_path(working);
    SoundLibrary library;
    std::string error;
    try {
      library.loadFromFile("snd.sdl", program);
    } catch (const std::runtime_error& e) {
      error = e.what();
    }
    // Must come before the next case, which deletes the folder the process is standing in.
    std::filesystem::current_path(previous);
    SCOPED_TRACE(testing::Message() << "working " << c.working << ", program " << c.program);
    EXPECT_EQ(error, c.error);
    if (c.sounds) {
      EXPECT_EQ(library.sounds().size(), c.sounds);
    }
  }
  std::filesystem::remove_all(root);
}

TEST(StoredLibrary, HoldsTheTickSound) {
  const SoundLibrary library;
  ASSERT_EQ(library.sounds().size(), 1u);
  const Sound& tick = *library.sounds()[0];
  EXPECT_EQ(tick.name, "tick");
  EXPECT_EQ(tick.format, (WaveFormat{1, 2, 44100, 176400, 4, 16, 0}));
  EXPECT_EQ(tick.pan, 0);
  EXPECT_EQ(tick.volume, 0);
  // At 4 bytes a frame this is 3276 frames, about 74 ms at 44100 Hz.
  EXPECT_EQ(tick.samples.size(), 13104u);
}

}  // namespace
}  // namespace snd::test
