// Reading the high-score file from real files: what the reader takes as numbers and line ends,
// what it does with files that cannot be read, and how much of a file it ever looks at.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

#include "tests/highscore/HighScoreFolder.h"

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define SANITIZED_BUILD 1
#elif defined(__has_feature)
#define SANITIZED_BUILD (__has_feature(address_sanitizer) || __has_feature(thread_sanitizer))
#else
#define SANITIZED_BUILD 0
#endif

namespace {

using highscore::Result;
using testing_support::readFile;
using testing_support::writeFile;
namespace fs = std::filesystem;

// Nine entries (2, 0) .. (2, 8) after `first`, which stands in for the first two number lines;
// then the texts, every line ended by `end`.
std::string fileOf(const std::string& first, const std::string& end = "\r\n",
                   const std::vector<std::string>& texts = {"a", "b", "c", "d", "e", "f", "g", "h", "i"}) {
  std::string bytes = first;
  for (int k = 1; k < highscore::ranks; ++k) bytes += "2" + end + std::to_string(k) + end;
  for (const std::string& t : texts) bytes += t + end;
  return bytes;
}

// The CR LF line ends of `bytes` turned in turn into CR LF, LF and CR.
std::string mixedEnds(const std::string& bytes) {
  static const char* ends[] = {"\r\n", "\n", "\r"};
  std::string out;
  int n = 0;
  for (std::size_t at = 0, next; (next = bytes.find("\r\n", at)) != std::string::npos; at = next + 2)
    out += bytes.substr(at, next - at) + ends[n++ % 3];
  return out;
}

const std::vector<std::string> abc = {"a", "b", "c", "d", "e", "f", "g", "h", "i"};

using HighScoreFileRead = testing_support::HighScoreFolder;

TEST_F(HighScoreFileRead, NumbersAreTakenAsTheRuntimeConvertsThem) {
  struct Case {
    const char* what;
    std::string first;            // the first two lines
    std::optional<Result> entry;  // entry 1 as read; nothing: the file holds no list
  } cases[] = {
      {"plain", "3\r\n12\r\n", Result{3, 12}},
      {"leading blanks", " 7\r\n\t 12\r\n", Result{7, 12}},
      {"signs", "+3\r\n-1\r\n", Result{3, -1}},
      {"leading zeros", "007\r\n-0\r\n", Result{7, 0}},
      {"the 32-bit limits", "2147483647\r\n-2147483648\r\n", Result{2147483647, -2147483647 - 1}},
      {"a blank after", "7 \r\n0\r\n", std::nullopt},
      {"hexadecimal", "0x2\r\n0\r\n", std::nullopt},
      {"two signs", "+-5\r\n0\r\n", std::nullopt},
      {"a blank after the sign", "- 5\r\n0\r\n", std::nullopt},
      {"a sign alone", "2\r\n-\r\n", std::nullopt},
      {"beyond 32 bits", "2147483648\r\n0\r\n", std::nullopt},
      {"below 32 bits", "2\r\n-2147483649\r\n", std::nullopt},
      {"a word", "2\r\none\r\n", std::nullopt},
      {"an empty line", "2\r\n\r\n", std::nullopt},
      {"a number line beyond the line bound", std::string(highscore::lineLimit, ' ') + "7\r\n0\r\n", std::nullopt},
  };
  for (const Case& c : cases) {
    writeFile(qwe(), fileOf(c.first));
    const auto stored = file().load();
    EXPECT_EQ(stored.has_value(), c.entry.has_value()) << c.what;
    if (!stored || !c.entry) continue;
    EXPECT_EQ(stored->table.entries[0], *c.entry) << c.what;
    EXPECT_EQ(stored->table.entries[8], (Result{2, 8})) << c.what;
    EXPECT_EQ(stored->lines, abc) << c.what;
  }
  const std::string whole = fileOf("2\r\n0\r\n");
  for (const std::string& cut : {std::string(), whole.substr(0, whole.find("8\r\n"))}) {
    writeFile(qwe(), cut);
    EXPECT_FALSE(file().load()) << "a file that ends before line 18: " << cut.size() << " bytes";
  }
}

TEST_F(HighScoreFileRead, AnyLineEndAndAByteOrderMarkAreTaken) {
  const std::string bom = "\xEF\xBB\xBF";
  struct Case {
    const char* what;
    std::string bytes;
    std::vector<std::string> lines;
  } cases[] = {
      {"CR LF", fileOf("2\r\n0\r\n"), abc},
      {"LF", fileOf("2\n0\n", "\n"), abc},
      {"CR", fileOf("2\r0\r", "\r"), abc},
      {"all three mixed", mixedEnds(fileOf("2\r\n0\r\n")), abc},
      {"a byte-order mark", bom + fileOf("2\r\n0\r\n"), abc},
      {"a byte-order mark and CR", bom + fileOf("2\r0\r", "\r"), abc},
      {"LF CR is two line ends",
       fileOf("2\r\n0\r\n", "\r\n", {"a\n\rb\n\rc"}),
       {"a", "", "b", "", "c", "", "", "", ""}},
      {"no end after the last line", fileOf("2\r\n0\r\n", "\r\n", {"a"}) + "b", {"a", "b", "", "", "", "", "", "", ""}},
      {"fewer than nine texts", fileOf("2\r\n0\r\n", "\r\n", {"a", "b"}), {"a", "b", "", "", "", "", "", "", ""}},
      {"more than 27 lines",
       fileOf("2\r\n0\r\n", "\r\n", {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11"}),
       {"1", "2", "3", "4", "5", "6", "7", "8", "9"}},
      {"control characters are dropped from the texts",
       fileOf("2\r\n0\r\n", "\r\n", {"a\tb\x01", "\x7f"}),
       {"ab", "", "", "", "", "", "", "", ""}},
  };
  for (const Case& c : cases) {
    writeFile(qwe(), c.bytes);
    const auto stored = file().load();
    ASSERT_TRUE(stored) << c.what;
    EXPECT_EQ(stored->lines, c.lines) << c.what;
    EXPECT_EQ(stored->table.entries[0], (Result{2, 0})) << c.what;
    EXPECT_EQ(stored->table.entries[8], (Result{2, 8})) << c.what;
  }
}

// A text line past the line bound would lose its end, and one past the read bound the lines
// below it too: such a file holds no list, so that a save keeps it aside whole. A save cuts a
// longer text to the bound, so what it writes reads back as it was written.
TEST_F(HighScoreFileRead, ALineBeyondTheBoundMakesTheFileHoldNoList) {
  for (std::size_t length : {highscore::lineLimit, highscore::lineLimit + 1, std::size_t{200} * 1024}) {
    writeFile(qwe(), fileOf("2\r\n0\r\n", "\r\n", {"a", std::string(length, 'x'), "c", "d", "e", "f", "g", "h", "i"}));
    const auto stored = file().load();
    EXPECT_EQ(stored.has_value(), length <= highscore::lineLimit) << length;
    if (stored) {
      EXPECT_EQ(stored->lines[8], "i");
    }
  }

  highscore::StoredList list = testing_support::listOf(2, "x");
  list.lines[1] = std::string(3 * highscore::lineLimit, 'x');
  file().save(list, {});
  const std::string bytes = readFile(qwe());
  EXPECT_NE(bytes.find("\r\n" + std::string(highscore::lineLimit, 'x') + "\r\nx 3\r\n"), std::string::npos);
  EXPECT_EQ(file().load()->lines[1], std::string(highscore::lineLimit, 'x'));
}

// Whatever stands under the file's name, the game starts (its generator seeded) with the default
// list and no message. A FIFO is never opened for a blocking read, so the start does not wait.
TEST(HighScoreFileStart, WhatCannotBeReadGivesTheDefaultListAndTheGameStarts) {
  struct Case {
    const char* what;
    std::function<void(const fs::path& qwe)> make;
  } cases[] = {
      {"no file", [](const fs::path&) {}},
      {"a folder", [](const fs::path& qwe) { fs::create_directory(qwe); }},
      {"a FIFO", [](const fs::path& qwe) { ASSERT_EQ(mkfifo(qwe.c_str(), 0644), 0); }},
      {"a link to /dev/zero", [](const fs::path& qwe) { fs::create_symlink("/dev/zero", qwe); }},
      {"a link to a file that gives an I/O error",
       [](const fs::path& qwe) { fs::create_symlink("/proc/self/mem", qwe); }},
      {"a link to nothing", [](const fs::path& qwe) { fs::create_symlink("gone.qwe", qwe); }},
      {"a loop of links", [](const fs::path& qwe) { fs::create_symlink("zandrevo.qwe", qwe); }},
  };
  alarm(30);  // a read that blocks ends the test instead of hanging it
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing_support::ProgramHarness h;
    const fs::path qwe = h.dir / "zandrevo.qwe";
    c.make(qwe);
    EXPECT_FALSE(highscore::loadHighScoreFile(h.dir));
    h.startToTitle();
    EXPECT_EQ(h.random.clockSeeds, 1);
    EXPECT_TRUE(h.errors.messages.empty());
    for (int k = 1; k <= highscore::ranks; ++k) EXPECT_EQ(h.ui().HighList->items()[k - 1], view::placeholderLine(k));
  }
  alarm(0);
}

// The reader looks at no more than its bound of a 2 GB file: in a process that cannot take
// 256 MB more, a list followed by a 2 GB hole still reads, and 2 GB of zeros read as no list.
TEST_F(HighScoreFileRead, A2GbFileIsReadOnlyAsFarAsItsListGoes) {
#if SANITIZED_BUILD
  GTEST_SKIP() << "the sanitizers reserve more address space than the limit this test sets";
#endif
  constexpr off_t twoGb = off_t{2} << 30;
  // 0: a list was read; 1: nothing was read; 2: it ran out of memory.
  auto loadWithLittleMemory = [&] {
    const pid_t child = fork();
    if (child == 0) {
      std::ifstream status("/proc/self/status");
      std::string word;
      long vmKb = 0;
      while (status >> word)
        if (word == "VmSize:" && status >> vmKb) break;
      const rlim_t limit = static_cast<rlim_t>(vmKb + 256 * 1024) * 1024;
      const rlimit r{limit, limit};
      if (vmKb == 0 || setrlimit(RLIMIT_AS, &r) != 0) _exit(3);
      try {
        _exit(highscore::loadHighScoreFile(dir) ? 0 : 1);
      } catch (...) {
        _exit(2);
      }
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  };
  const std::string list = highscore::formatHighScoreFile(testing_support::listOf(4, "big"));
  writeFile(qwe(), list);
  ASSERT_EQ(truncate(qwe().c_str(), twoGb), 0);
  EXPECT_EQ(loadWithLittleMemory(), 0);

  ASSERT_EQ(truncate(qwe().c_str(), 0), 0);
  ASSERT_EQ(truncate(qwe().c_str(), twoGb), 0);
  EXPECT_EQ(loadWithLittleMemory(), 1);
}

}  // namespace
