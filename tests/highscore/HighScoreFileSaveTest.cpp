// Saving the high-score file on real files: what a save leaves on disk when any of its steps
// fails or the process is killed in the middle of it, a damaged file kept aside, the file's
// permission bits and symbolic links kept, and two games saving in one folder at once.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <functional>

#include "tests/highscore/FaultyFileSystem.h"
#include "tests/highscore/HighScoreFolder.h"

namespace {

using highscore::StoredList;
using testing_support::Fault;
using testing_support::listOf;
using testing_support::readFile;
using testing_support::SaveStep;
using testing_support::writeFile;
namespace fs = std::filesystem;

const std::string damagedBytes = "seven\r\nthree\r\n";

std::string octal(fs::perms bits) {
  char text[8];
  std::snprintf(text, sizeof text, "%03o", static_cast<unsigned>(bits));
  return text;
}

using HighScoreFileSave = testing_support::HighScoreFolder;

TEST_F(HighScoreFileSave, ReadsBackWhatItWritesAsTwentySevenLines) {
  StoredList list = listOf(5, "Zo\xEB \x80");  // Windows-1252 bytes stay as they are
  list.table.entries[3] = {-7, 2147483647};
  file().save(list);
  const std::string bytes = readFile(qwe());
  EXPECT_EQ(bytes.substr(0, 9), "5\r\n0\r\n5\r\n");
  EXPECT_NE(bytes.find("\r\n-7\r\n2147483647\r\n"), std::string::npos);
  std::size_t lines = 0;
  for (std::size_t at = 0; (at = bytes.find("\r\n", at)) != std::string::npos; at += 2) ++lines;
  EXPECT_EQ(lines, 27u);
  EXPECT_TRUE(bytes.ends_with("\r\nZo\xEB \x80 9\r\n"));
  EXPECT_EQ(file().load(), list);
  EXPECT_FALSE(fs::exists(temp()));
}

// A text holding a line break (which the program never makes) still cannot split its line.
TEST_F(HighScoreFileSave, AWrittenTextNeverSplitsItsLine) {
  StoredList list = listOf(2, "x");
  list.lines[0] = "two\r\nlines";
  list.lines.resize(3);
  file().save(list);
  auto back = file().load();
  ASSERT_TRUE(back);
  EXPECT_EQ(back->lines, (std::vector<std::string>{"twolines", "x 2", "x 3", "", "", "", "", "", ""}));
}

// Each step of the save failing in turn. Up to the rename the old list stays; a failure to
// create or write is reported with the system's reason and leaves no temporary file behind.
TEST_F(HighScoreFileSave, ASaveFailingAtAnyStepLeavesACompleteList) {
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
  const std::string oldBytes = highscore::formatHighScoreFile(oldList),
                    newBytes = highscore::formatHighScoreFile(newList);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing_support::stepName(c.fault.step) + std::string(c.fault.halfWritten ? " after half" : ""));
    writeFile(qwe(), oldBytes);
    highscore::HighScoreFile faulty(dir, std::make_unique<testing_support::FaultyFileSystem>(c.fault), diagnostics);
    std::string message;
    try {
      faulty.save(newList);
    } catch (const std::runtime_error& e) {
      message = e.what();
    }
    EXPECT_EQ(message, c.message);
    EXPECT_EQ(readFile(qwe()), c.newList ? newBytes : oldBytes);
    EXPECT_EQ(fs::exists(temp()), c.tempLeft);
    if (c.tempLeft) {
      EXPECT_EQ(readFile(temp()), newBytes);
    }
    fs::remove(temp());
  }
}

// The game killed at each step of a save: the old list until the rename, the new one after it,
// never a broken one; the next start reads it, and the next save clears any leftover.
TEST(HighScoreSave, AGameKilledInTheMiddleOfASaveLeavesACompleteListAndStartsAgain) {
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
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      highscore::HighScoreFile(h.dir, std::make_unique<testing_support::FaultyFileSystem>(c.fault)).save(newList);
      _exit(0);  // the save was to be killed before it ended
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;
    EXPECT_EQ(highscore::loadHighScoreFile(h.dir), c.newList ? newList : oldList);

    h.startToTitle();
    EXPECT_EQ(h.ui().HighList->items(), (c.newList ? newList : oldList).lines);
    testing_support::playAndEnterName(h, "Al");
    EXPECT_TRUE(h.errors.messages.empty());
    EXPECT_EQ(highscore::loadHighScoreFile(h.dir)->lines[0], "7 cards   0 errors  Al");
    EXPECT_FALSE(fs::exists(h.dir / "zandrevo.$$$"));
  }
}

// A file that holds no list is kept, whole, under a name of its own before the first save
// replaces it, never over an earlier one; a file that holds a list, or that another game has
// replaced meanwhile, is not.
TEST_F(HighScoreFileSave, AFileThatHoldsNoListIsKeptAsideBeforeTheFirstSave) {
  const StoredList list = listOf(3, "new");
  auto damaged = [&](int n) {
    return dir / (n == 0 ? "zandrevo.qwe.damaged" : "zandrevo.qwe.damaged." + std::to_string(n));
  };
  for (int n = 0; n < 3; ++n) {
    SCOPED_TRACE(n);
    diagnostics.str("");
    const std::string bytes = damagedBytes + std::to_string(n);
    writeFile(qwe(), bytes);
    highscore::HighScoreFile f = file();
    ASSERT_FALSE(f.load());
    EXPECT_FALSE(fs::exists(damaged(n))) << "nothing is kept aside before a save";
    f.save(list);
    EXPECT_EQ(readFile(damaged(n)), bytes);
    EXPECT_EQ(file().load(), list);
    EXPECT_EQ(diagnostics.str(), "zandrevo: zandrevo.qwe holds no high-score list; it is kept as " +
                                     damaged(n).filename().string() + "\n");
    f.save(list);
    EXPECT_FALSE(fs::exists(damaged(n + 1))) << "kept aside once";
  }
  EXPECT_EQ(readFile(damaged(0)), damagedBytes + "0");

  for (int n = 1; n <= 2; ++n) fs::remove(damaged(n));
  highscore::HighScoreFile good = file();
  ASSERT_TRUE(good.load());
  good.save(list);
  writeFile(qwe(), damagedBytes);
  highscore::HighScoreFile replaced = file();
  ASSERT_FALSE(replaced.load());
  file().save(listOf(2, "other game"));  // a new file under the name
  replaced.save(list);
  EXPECT_FALSE(fs::exists(damaged(1)));
  EXPECT_EQ(file().load(), list);
}

// When the damaged file cannot be kept aside, the save is refused and the file stays.
TEST_F(HighScoreFileSave, AFileThatCannotBeKeptAsideIsNotReplaced) {
  writeFile(qwe(), damagedBytes);
  highscore::HighScoreFile faulty(
      dir,
      std::make_unique<testing_support::FaultyFileSystem>(Fault{SaveStep::KeepAside, std::errc::no_space_on_device}),
      diagnostics);
  ASSERT_FALSE(faulty.load());
  try {
    faulty.save(listOf(3, "new"));
    ADD_FAILURE() << "the save went on";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "Cannot create file zandrevo.qwe.damaged: No space left on device");
  }
  EXPECT_EQ(readFile(qwe()), damagedBytes);
  EXPECT_FALSE(fs::exists(temp()));
  EXPECT_EQ(diagnostics.str(), "");
}

TEST_F(HighScoreFileSave, TheNewFileKeepsTheOldOnesPermissionBits) {
  const mode_t oldMask = umask(022);
  for (fs::perms bits : {fs::perms(0600), fs::perms(0640), fs::perms(0444), fs::perms(0755)}) {
    writeFile(qwe(), highscore::formatHighScoreFile(listOf(2, "old")));
    fs::permissions(qwe(), bits);
    file().save(listOf(3, "new"));
    EXPECT_EQ(octal(fs::status(qwe()).permissions()), octal(bits));
    EXPECT_EQ(file().load(), listOf(3, "new"));
    fs::remove(qwe());
  }
  file().save(listOf(3, "new"));
  EXPECT_EQ(octal(fs::status(qwe()).permissions()), "644") << "a new file as the umask gives it";
  umask(oldMask);
}

// A save replaces what the name's symbolic links lead to and leaves the links; where they lead
// somewhere a list cannot go, or the name is a FIFO, the name itself gets a plain file.
TEST_F(HighScoreFileSave, ASaveFollowsSymbolicLinksToTheList) {
  const fs::path other = [] {
    char pattern[] = "/dev/shm/zandrevo-other-XXXXXX";  // another file system than /tmp
    return fs::path(mkdtemp(pattern));
  }();
  struct Case {
    const char* what;
    std::function<void()> make;
    fs::path list;         // where the new list is afterwards
    const char* linkText;  // what "zandrevo.qwe" links to afterwards; null: a plain file
  } cases[] = {
      {"a link into a subfolder",
       [&] {
         fs::create_directory(dir / "lists");
         writeFile(dir / "lists/mine.qwe", highscore::formatHighScoreFile(listOf(2, "old")));
         fs::permissions(dir / "lists/mine.qwe", fs::perms(0600));
         fs::create_symlink("lists/mine.qwe", qwe());
       },
       dir / "lists/mine.qwe", "lists/mine.qwe"},
      {"a link to a link",
       [&] {
         writeFile(dir / "real.qwe", "");
         fs::create_symlink(dir / "real.qwe", dir / "middle.qwe");
         fs::create_symlink("middle.qwe", qwe());
       },
       dir / "real.qwe", "middle.qwe"},
      {"a link to a file yet to come", [&] { fs::create_symlink("later.qwe", qwe()); }, dir / "later.qwe", "later.qwe"},
      {"a link to another file system",
       [&] {
         writeFile(other / "list.qwe", "");
         fs::create_symlink(other / "list.qwe", qwe());
       },
       other / "list.qwe", nullptr},
      {"a link to /dev/zero", [&] { fs::create_symlink("/dev/zero", qwe()); }, qwe(), nullptr},
      {"a FIFO", [&] { ASSERT_EQ(mkfifo(qwe().c_str(), 0600), 0); }, qwe(), nullptr},
  };
  cases[3].linkText = cases[3].list.c_str();
  const StoredList list = listOf(4, "new");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.make();
    const auto before = fs::status(c.list);
    file().save(list);
    EXPECT_EQ(readFile(c.list), highscore::formatHighScoreFile(list));
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(c.list)));
    if (fs::is_regular_file(before)) {
      EXPECT_EQ(octal(fs::status(c.list).permissions()), octal(before.permissions()));
    }
    if (c.linkText) {
      ASSERT_TRUE(fs::is_symlink(qwe()));
      EXPECT_EQ(fs::read_symlink(qwe()), c.linkText);
    }
    EXPECT_FALSE(fs::exists(c.list.parent_path() / "zandrevo.$$$"));
    fs::remove_all(dir);
    fs::create_directory(dir);
  }
  EXPECT_TRUE(fs::is_character_file("/dev/zero"));
  EXPECT_FALSE(fs::exists("/dev/zandrevo.$$$"));

  // A file behind a link on another file system, kept aside by a copy.
  writeFile(other / "list.qwe", damagedBytes);
  fs::create_symlink(other / "list.qwe", qwe());
  highscore::HighScoreFile f = file();
  ASSERT_FALSE(f.load());
  f.save(list);
  EXPECT_EQ(readFile(dir / "zandrevo.qwe.damaged"), damagedBytes);
  EXPECT_EQ(readFile(other / "list.qwe"), highscore::formatHighScoreFile(list));
  fs::remove_all(other);
}

// Two games saving 500 times each in one folder: whenever the file is read, it is one whole list.
// The lists differ in length, so the tail of one left after the other would show.
TEST_F(HighScoreFileSave, TwoGamesSavingAtOnceNeverMixTheirLists) {
  constexpr int saves = 500;
  const StoredList lists[] = {listOf(2, "a much longer text of the first game"), listOf(3, "second")};
  const std::string bytes[] = {highscore::formatHighScoreFile(lists[0]), highscore::formatHighScoreFile(lists[1])};
  file().save(lists[0]);
  pid_t games[2];
  for (int g = 0; g < 2; ++g) {
    games[g] = fork();
    ASSERT_GE(games[g], 0);
    if (games[g] == 0) {
      highscore::HighScoreFile f(dir);
      try {
        for (int i = 0; i < saves; ++i) f.save(lists[g]);
      } catch (...) {
        _exit(1);
      }
      _exit(0);
    }
  }
  int reads = 0, broken = 0, running = 2;
  while (running > 0) {
    const std::string now = readFile(qwe());
    ++reads;
    if (now != bytes[0] && now != bytes[1]) ++broken;
    for (pid_t& game : games) {
      int status = 0;
      if (game > 0 && waitpid(game, &status, WNOHANG) == game) {
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
        game = 0;
        --running;
      }
    }
  }
  EXPECT_EQ(broken, 0) << "of " << reads << " reads";
  const std::string last = readFile(qwe());
  EXPECT_TRUE(last == bytes[0] || last == bytes[1]);
  EXPECT_FALSE(fs::exists(temp()));
}

// The whole game: a damaged file at start-up is kept aside when the first name is saved.
TEST(HighScoreSave, TheGameKeepsADamagedFileAsideWhenItSavesAName) {
  testing_support::ProgramHarness h(5);
  writeFile(h.dir / "zandrevo.qwe", damagedBytes);
  h.startToTitle();
  EXPECT_EQ(h.ui().HighList->items()[0], view::placeholderLine(1));
  testing_support::playAndEnterName(h, "Al");
  EXPECT_TRUE(h.errors.messages.empty());
  EXPECT_EQ(readFile(h.dir / "zandrevo.qwe.damaged"), damagedBytes);
  EXPECT_EQ(highscore::loadHighScoreFile(h.dir)->lines[0], "7 cards   0 errors  Al");
}

}  // namespace
