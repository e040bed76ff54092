// The high-score file on real files in a fresh folder: what the reader accepts, and what a save
// leaves on disk when any of its steps fails or the process is killed in the middle of it.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "highscore/HighScoreFile.h"
#include "tests/highscore/FaultyFileSystem.h"
#include "tests/support/ProgramHarness.h"
#include "toolkit/Keys.h"

namespace {

using highscore::StoredList;
using testing_support::Fault;
using testing_support::SaveStep;
namespace fs = std::filesystem;

// A file that cannot be opened gives an empty string, the same as an empty file, so a comparison
// with non-empty bytes also shows that the file is there.
std::string readFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// Replaces whatever the file held. The stream is a temporary that closes at the end of the
// statement, so the bytes are out of its buffer before the next call opens the file.
void writeFile(const fs::path& p, const std::string& bytes) { std::ofstream(p, std::ios::binary) << bytes; }

// Every row differs from the others, so a lost or swapped row shows up in a comparison: listOf(3,
// "old") runs from {3, 0} with "old 1" to {3, 8} with "old 9".
StoredList listOf(int cards, const std::string& prefix) {
  StoredList list;
  for (int k = 0; k < highscore::ranks; ++k) {
    list.table.entries[k] = {cards, k};
    list.lines.push_back(prefix + " " + std::to_string(k + 1));
  }
  return list;
}

// Eighteen number lines, then what follows.
std::string numbersThen(const std::string& rest) {
  std::string bytes;
  // Each pass adds six bytes, three per number line, which the tests count on when they cut:
  // substr(3) drops the first number, substr(6) the first pair, substr(12) the first two pairs.
  for (int i = 0; i < 9; ++i) bytes += "2\r\n" + std::to_string(i) + "\r\n";
  return bytes + rest;
}

class HighScoreFile : public ::testing::Test {
 protected:
  // GoogleTest builds a new fixture for each test, so no test sees another's files. mkdtemp writes
  // the chosen name over the X's, hence a local array rather than a string literal.
  fs::path dir = [] {
    char pattern[] = "/tmp/zandrevo-file-XXXXXX";
    return fs::path(mkdtemp(pattern));
  }();
  // Runs after a failed ASSERT too, so the folder goes away however the test ends.
  ~HighScoreFile() override { fs::remove_all(dir); }

  fs::path qwe() const { return dir / "zandrevo.qwe"; }
  fs::path temp() const { return dir / "zandrevo.$$$"; }
};

TEST_F(HighScoreFile, ReadsBackWhatItWritesAsTwentySevenLines) {
  StoredList list = listOf(5, "Zo\xEB \x80");  // Windows-1252 bytes stay as they are
  // A negative number and the largest 32-bit one, to show that both ends of the range survive the
  // round trip.
  list.table.entries[3] = {-7, 2147483647};
  highscore::saveHighScoreFile(dir, list);
  const std::string bytes = readFile(qwe());
  // Nine bytes are three lines: both numbers of the first entry, then the first number of the
  // second.
  EXPECT_EQ(bytes.substr(0, 9), "5\r\n0\r\n5\r\n");
  EXPECT_NE(bytes.find("\r\n-7\r\n2147483647\r\n"), std::string::npos);
  std::size_t lines = 0;
  // Steps over both bytes of each line end found. Nine pairs of numbers and nine texts make the
  // 27.
  for (std::size_t at = 0; (at = bytes.find("\r\n", at)) != std::string::npos; at += 2) ++lines;
  EXPECT_EQ(lines, 27u);
  EXPECT_TRUE(bytes.ends_with("\r\nZo\xEB \x80 9\r\n"));
  EXPECT_EQ(highscore::loadHighScoreFile(dir), list);
  EXPECT_FALSE(fs::exists(temp()));
}

TEST_F(HighScoreFile, NoFileGivesNothing) { EXPECT_FALSE(highscore::loadHighScoreFile(dir)); }

TEST_F(HighScoreFile, FilesWhoseNumbersAreDamagedOrMissingGiveNothing) {
  struct Case {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"empty", ""},
      {"ends before line 18", numbersThen("").substr(0, numbersThen("").size() - 3)},
      {"a word for a number", "2\r\n0\r\n2\r\none\r\n" + numbersThen("").substr(12)},
      {"beyond 32 bits", "2147483648\r\n" + numbersThen("").substr(3)},
      {"a space before", " 2\r\n" + numbersThen("").substr(3)},
      {"a space after", "2 \r\n" + numbersThen("").substr(3)},
      {"hexadecimal", "0x2\r\n" + numbersThen("").substr(3)},
      {"empty line 18", numbersThen("").substr(0, numbersThen("").size() - 3) + "\r\n"},
  };
  for (const Case& c : cases) {
    writeFile(qwe(), c.bytes);
    EXPECT_FALSE(highscore::loadHighScoreFile(dir)) << c.what;
  }
}

TEST_F(HighScoreFile, WhatTheReaderTakesAsItIs) {
  struct Case {
    const char* what;
    std::string bytes;
    // Nine texts are expected whatever the file has: missing ones come back empty, and a tenth is
    // ignored.
    std::vector<std::string> lines;
  } cases[] = {
      {"LF alone ends a line", "2\n0\n" + numbersThen("a\nb\r\n").substr(6), {"a", "b", "", "", "", "", "", "", ""}},
      {"the last number without a line end",
       numbersThen("").substr(0, numbersThen("").size() - 2),
       {"", "", "", "", "", "", "", "", ""}},
      {"control characters are dropped from the texts",
       numbersThen("a\tb\rc\x01\r\n\x7f\r\n"),
       {"abc", "", "", "", "", "", "", "", ""}},
      {"more than 27 lines",
       numbersThen("1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n10\r\n"),
       {"1", "2", "3", "4", "5", "6", "7", "8", "9"}},
  };
  for (const Case& c : cases) {
    writeFile(qwe(), c.bytes);
    auto stored = highscore::loadHighScoreFile(dir);
    // Stops here on an empty result, because the checks below dereference it.
    ASSERT_TRUE(stored) << c.what;
    EXPECT_EQ(stored->lines, c.lines) << c.what;
    EXPECT_EQ(stored->table.entries[8], (highscore::Result{2, 8})) << c.what;
  }
  // A leading sign is accepted, plus as well as minus, and a negative count is taken as it stands.
  writeFile(qwe(), "+3\r\n-1\r\n" + numbersThen("").substr(6));
  EXPECT_EQ(highscore::loadHighScoreFile(dir)->table.entries[0], (highscore::Result{3, -1}));
}

// A text holding a line break (which the program never makes) still cannot split its line.
TEST_F(HighScoreFile, AWrittenTextNeverSplitsItsLine) {
  StoredList list = listOf(2, "x");
  list.lines[0] = "two\r\nlines";
  // Leaves fewer texts than ranks; the six missing ones read back as empty.
  list.lines.resize(3);
  highscore::saveHighScoreFile(dir, list);
  auto back = highscore::loadHighScoreFile(dir);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->lines, (std::vector<std::string>{"twolines", "x 2", "x 3", "", "", "", "", "", ""}));
}

// Each step of the save failing in turn. Up to the rename the old list stays; a failure to
// create or write is reported with the system's reason and leaves no temporary file behind.
TEST_F(HighScoreFile, ASaveFailingAtAnyStepLeavesACompleteList) {
  // The rename divides the rows: a fault before or at it keeps the old list, while a failed folder
  // sync comes after it, so the new list is already in place. A failed sync or close of the
  // temporary file is reported as a write error.
  struct Case {
    Fault fault;
    const char* message;  // empty: nothing reported
    bool newList;         // "zandrevo.qwe" holds the new list afterwards
    bool tempLeft;        // "zandrevo.$$$" holds the new list afterwards
  } cases[] = {
      {{SaveStep::Create, std::errc::permission_denied},
       "Cannot create file zandrevo.$$$: Permission denied",
       false,
       false},
      {{SaveStep::Write, std::errc::io_error}, "Cannot write file zandrevo.$$$: Input/output error", false, false},
      {{SaveStep::Write, std::errc::no_space_on_device, true},
       "Cannot write file zandrevo.$$$: No space left on device",
       false,
       false},
      {{SaveStep::Sync, std::errc::io_error}, "Cannot write file zandrevo.$$$: Input/output error", false, false},
      {{SaveStep::Close, std::errc::no_space_on_device},
       "Cannot write file zandrevo.$$$: No space left on device",
       false,
       false},
      {{SaveStep::Rename, std::errc::permission_denied}, "", false, true},
      {{SaveStep::SyncFolder, std::errc::io_error}, "", true, false},
  };
  const StoredList oldList = listOf(3, "old"), newList = listOf(4, "new");
  // The two lists differ in every row, so a file mixing them would match neither byte string.
  const std::string oldBytes = highscore::formatHighScoreFile(oldList),
                    newBytes = highscore::formatHighScoreFile(newList);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing_support::stepName(c.fault.step) + std::string(c.fault.halfWritten ? " after half" : ""));
    writeFile(qwe(), oldBytes);
    testing_support::FaultyFileSystem files(c.fault);
    // Stays empty when nothing is thrown, so one comparison covers both the reported and the
    // silent cases.
    std::string message;
    try {
      highscore::saveHighScoreFile(files, dir, newList);
    } catch (const std::runtime_error& e) {
      message = e.what();
    }
    EXPECT_EQ(message, c.message);
    EXPECT_EQ(readFile(qwe()), c.newList ? newBytes : oldBytes);
    EXPECT_EQ(fs::exists(temp()), c.tempLeft);
    if (c.tempLeft) {
      // By the rename the temporary file has been written, synced and closed, so what is left must
      // be the whole new list.
      EXPECT_EQ(readFile(temp()), newBytes);
    }
    // Clears the leftover of the failed rename, which would otherwise break the next row's check
    // that none exists. Removing a missing file is no error.
    fs::remove(temp());
  }
}

// The game killed at each step of a save: the old list until the rename, the new one after it,
// never a broken one; the next start reads it, and the next save clears any leftover.
TEST(HighScoreSave, AGameKilledInTheMiddleOfASaveLeavesACompleteListAndStartsAgain) {
  // The last value of each fault makes the step kill the process instead of returning an error. A
  // kill at the rename strikes before it takes effect, so the old list is still expected there.
  struct Case {
    Fault fault;
    bool newList;
  } cases[] = {
      {{SaveStep::Create, {}, false, true}, false},    {{SaveStep::Write, {}, false, true}, false},
      {{SaveStep::Write, {}, true, true}, false},      {{SaveStep::Sync, {}, false, true}, false},
      {{SaveStep::Close, {}, false, true}, false},     {{SaveStep::Rename, {}, false, true}, false},
      {{SaveStep::SyncFolder, {}, false, true}, true},
  };
  const StoredList oldList = listOf(3, "old"), newList = listOf(4, "new");
  for (const Case& c : cases) {
    SCOPED_TRACE(testing_support::stepName(c.fault.step) + std::string(c.fault.halfWritten ? " after half" : ""));
    testing_support::ProgramHarness h(5);
    writeFile(h.dir / "zandrevo.qwe", highscore::formatHighScoreFile(oldList));
    // The save runs in a child process so that SIGKILL ends only the child, and the test can
    // inspect the folder it leaves.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      testing_support::FaultyFileSystem files(c.fault);
      highscore::saveHighScoreFile(files, h.dir, newList);
      _exit(0);  // the save was to be killed before it ended
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // Proves the fault was reached: a child that got through the whole save would have exited
    // normally with 0.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;
    EXPECT_EQ(highscore::loadHighScoreFile(h.dir), c.newList ? newList : oldList);

    // Starts the game only now, on the folder as the killed save left it, including any partial
    // temporary file.
    h.startToTitle();
    EXPECT_EQ(h.ui().HighList->items(), (c.newList ? newList : oldList).lines);
    h.startGame(1, 7);
    // Clicks only the cards of the set that is due, so no move is wrong, and ends when no set is
    // left. Seven cards with 0 errors outranks the best row of either list, {3, 0} or {4, 0},
    // which puts the name on the first line.
    while (int v = h.clickableSet()) {
      for (int p : h.positionsOf(v)) h.clickCard(p);
      h.advance(2000);
    }
    ASSERT_TRUE(h.ui().Hightext->enabled());
    h.application().typeText(h.main(), "Al");
    // Enter performs the save before the call returns, so the file can be checked straight away.
    h.application().keyDown(h.main(), tk::keys::Enter);
    EXPECT_TRUE(h.errors.messages.empty());
    EXPECT_EQ(highscore::loadHighScoreFile(h.dir)->lines[0], "7 cards   0 errors  Al");
    EXPECT_FALSE(fs::exists(h.dir / "zandrevo.$$$"));
  }
}

}  // namespace
