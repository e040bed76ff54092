// Saving the high-score file on real files: what a save leaves on disk when any of its steps
// fails or the process is killed in the middle of it, a damaged file kept aside, the file's
// permission bits and symbolic links kept, and two games saving in one folder at once.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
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
  char text[16];
  std::snprintf(text, sizeof text, "%03o", static_cast<unsigned>(bits));
  return text;
}

using HighScoreFileSave = testing_support::HighScoreFolder;

TEST_F(HighScoreFileSave, ReadsBackWhatItWritesAsTwentySevenLines) {
  StoredList list = listOf(5, "Zo\xEB \x80");  // Windows-1252 bytes stay as they are
  list.table.entries[3] = {-7, 2147483647};
  StoredList saved = list;
  file().save(saved, {});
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
  file().save(list, {});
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
      {{SaveStep::Lock, {}}, "", true, false},
      {{SaveStep::Remove, std::errc::permission_denied},
       "Cannot remove file zandrevo.$$$: Permission denied",
       false,
       false},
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
      {{SaveStep::Rename, std::errc::permission_denied},
       "Cannot rename file zandrevo.$$$ to zandrevo.qwe: Permission denied",
       false,
       true},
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
      testing_support::saveList(faulty, newList);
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
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1) << "a file left behind";
  }
}

// The game killed at each step of a save: the old list until the rename, the new one after it,
// never a broken one; the next start reads it, and the next save clears any leftover.
TEST(HighScoreSave, AGameKilledInTheMiddleOfASaveLeavesACompleteListAndStartsAgain) {
  struct Case {
    Fault fault;
    bool newList;
  } cases[] = {
      {{SaveStep::Read, {}, false, true}, false},      {{SaveStep::Remove, {}, false, true}, false},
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
      highscore::HighScoreFile f(h.dir, std::make_unique<testing_support::FaultyFileSystem>(c.fault));
      testing_support::saveList(f, newList);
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

// A file that is there but whose names a save cannot take over is renamed next to itself, never
// copied and never over an earlier one, before the new list takes its place; the list the game
// holds is what is written then.
TEST_F(HighScoreFileSave, AFileWhoseNamesCannotBeReadIsKeptAsideWhole) {
  const std::string nine = highscore::formatHighScoreFile(listOf(3, "Name"));
  std::string longLine = nine;
  longLine.replace(longLine.find("Name 5"), 6, std::string(highscore::lineLimit + 1, 'x'));
  struct Case {
    const char* what;
    std::string bytes;
    Fault fault;
    const char* kept;
    const char* why;
  } cases[] = {
      {"no list", damagedBytes, {SaveStep::None}, "zandrevo.qwe.damaged", "holds no high-score list"},
      {"a line past the bound", longLine, {SaveStep::None}, "zandrevo.qwe.damaged", "holds no high-score list"},
      {"an I/O error",
       nine,
       {SaveStep::Read, std::errc::io_error},
       "zandrevo.qwe.damaged",
       "cannot be read (Input/output error)"},
      {"a stale file handle",
       nine,
       {SaveStep::Read, std::errc(ESTALE)},
       "zandrevo.qwe.damaged",
       "cannot be read (Stale file handle)"},
      {"an earlier copy kept already",
       damagedBytes,
       {SaveStep::None},
       "zandrevo.qwe.damaged.1",
       "holds no high-score list"},
  };
  const StoredList held = listOf(2, "held");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    diagnostics.str("");
    writeFile(qwe(), c.bytes);
    if (std::string(c.kept).ends_with(".1")) writeFile(dir / "zandrevo.qwe.damaged", "earlier");
    struct stat before {};
    ASSERT_EQ(stat(qwe().c_str(), &before), 0);
    highscore::HighScoreFile f(dir, std::make_unique<testing_support::FaultyFileSystem>(c.fault), diagnostics);
    StoredList list = held;
    f.save(list, {});
    EXPECT_EQ(list, held);
    EXPECT_EQ(readFile(dir / c.kept), c.bytes);
    struct stat kept {};
    ASSERT_EQ(stat((dir / c.kept).c_str(), &kept), 0);
    EXPECT_EQ(kept.st_ino, before.st_ino) << "renamed, not copied";
    EXPECT_EQ(file().load(), held);
    EXPECT_EQ(diagnostics.str(), std::string("zandrevo: zandrevo.qwe ") + c.why + "; it is kept as " + c.kept + "\n");
    if (std::string(c.kept).ends_with(".1")) {
      EXPECT_EQ(readFile(dir / "zandrevo.qwe.damaged"), "earlier");
    }
    fs::remove_all(dir);
    fs::create_directory(dir);
  }
}

// A read that fails once at the start gives the game the default list; the save, which reads the
// file again, still keeps every name the result does not push out.
TEST_F(HighScoreFileSave, AReadErrorAtTheStartLosesNoName) {
  const StoredList nine = listOf(3, "Name");
  for (std::errc error : {std::errc::io_error, std::errc(ESTALE)}) {
    SCOPED_TRACE(std::make_error_code(error).message());
    writeFile(qwe(), highscore::formatHighScoreFile(nine));
    highscore::HighScoreFile f(
        dir, std::make_unique<testing_support::FaultyFileSystem>(Fault{SaveStep::Read, error, false, false, true}),
        diagnostics);
    ASSERT_FALSE(f.load());
    StoredList held{highscore::HighScoreTable::defaults(), std::vector<std::string>(highscore::ranks, "placeholder")};
    const std::vector<highscore::NamedResult> entered{{{7, 0}, "7 cards   0 errors  Al"}};
    highscore::enterResult(held, entered[0]);
    f.save(held, entered);
    std::vector<std::string> expected{entered[0].text};
    for (int k = 0; k < 8; ++k) expected.push_back(nine.lines[k]);
    EXPECT_EQ(held.lines, expected) << "what the game shows";
    EXPECT_EQ(file().load()->lines, expected);
  }
}

// When the file cannot be kept aside, the save is refused and the file stays.
TEST_F(HighScoreFileSave, AFileThatCannotBeKeptAsideIsNotReplaced) {
  writeFile(qwe(), damagedBytes);
  highscore::HighScoreFile faulty(
      dir,
      std::make_unique<testing_support::FaultyFileSystem>(Fault{SaveStep::KeepAside, std::errc::permission_denied}),
      diagnostics);
  try {
    testing_support::saveList(faulty, listOf(3, "new"));
    ADD_FAILURE() << "the save went on";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "Cannot rename file zandrevo.qwe to zandrevo.qwe.damaged: Permission denied");
  }
  EXPECT_EQ(readFile(qwe()), damagedBytes);
  EXPECT_FALSE(fs::exists(temp()));
  EXPECT_EQ(diagnostics.str(), "");
}

// The old file's bits, with reading and writing for its owner, so a list the player could not
// read or replace is readable from the next start on.
TEST_F(HighScoreFileSave, TheNewFileKeepsTheOldOnesPermissionBitsReadableAndWritableByItsOwner) {
  const mode_t oldMask = umask(022);
  const struct {
    fs::perms before;
    const char* after;
  } cases[] = {{fs::perms(0600), "600"}, {fs::perms(0640), "640"}, {fs::perms(0755), "755"},
               {fs::perms(0444), "644"}, {fs::perms(0400), "600"}, {fs::perms(0000), "600"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(octal(c.before));
    writeFile(qwe(), highscore::formatHighScoreFile(listOf(2, "old")));
    fs::permissions(qwe(), c.before);
    testing_support::saveList(file(), listOf(3, "new"));
    EXPECT_EQ(octal(fs::status(qwe()).permissions()), c.after);
    EXPECT_EQ(file().load(), listOf(3, "new"));
    fs::remove_all(dir);
    fs::create_directory(dir);
  }
  testing_support::saveList(file(), listOf(3, "new"));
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
         writeFile(other / "list.qwe", highscore::formatHighScoreFile(listOf(2, "old")));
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
    testing_support::saveList(file(), list);
    EXPECT_EQ(readFile(c.list), highscore::formatHighScoreFile(list));
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(c.list)));
    if (fs::is_regular_file(before)) {
      EXPECT_EQ(octal(fs::status(c.list).permissions()), octal(before.permissions() | fs::perms(0600)));
    }
    if (c.linkText) {
      ASSERT_TRUE(fs::is_symlink(qwe()));
      EXPECT_EQ(fs::read_symlink(qwe()), c.linkText);
    }
    EXPECT_FALSE(fs::exists(c.list.parent_path() / "zandrevo.$$$"));
    fs::remove_all(dir);
    fs::create_directory(dir);
    for (const auto& entry : fs::directory_iterator(other)) fs::remove(entry.path());
  }
  EXPECT_TRUE(fs::is_character_file("/dev/zero"));
  EXPECT_FALSE(fs::exists("/dev/zandrevo.$$$"));
  fs::remove_all(other);
}

// Two games entering results in one folder, 500 saves each, while a third process reads the
// file: every read finds one whole list, and in the end the file holds the best nine of both
// games' results. Without the folder lock the reads are still always whole.
TEST_F(HighScoreFileSave, TwoGamesSavingAtOnceKeepEachOthersResultsAndNeverShowABrokenList) {
  constexpr int saves = 250;
  // Every result differs from every other, so the best nine are one list whatever the order.
  auto resultOf = [](int game, int save) {
    return highscore::NamedResult{{2 + save % 6, save * 2 + game},
                                  "game " + std::to_string(game) + " save " + std::to_string(save)};
  };
  std::vector<highscore::Result> all;
  for (int g = 0; g < 2; ++g)
    for (int i = 0; i < saves; ++i) all.push_back(resultOf(g, i).result);
  std::sort(all.begin(), all.end(), highscore::ranksAbove);
  highscore::HighScoreTable best;
  std::copy_n(all.begin(), highscore::ranks, best.entries.begin());

  for (bool locked : {true, false}) {
    SCOPED_TRACE(locked ? "locked" : "without the lock");
    StoredList start{highscore::HighScoreTable::defaults(), std::vector<std::string>(highscore::ranks, "")};
    file().save(start, {});
    const Fault noLock{locked ? SaveStep::None : SaveStep::Lock};
    pid_t games[2];
    for (int g = 0; g < 2; ++g) {
      games[g] = fork();
      ASSERT_GE(games[g], 0);
      if (games[g] == 0) {
        highscore::HighScoreFile f(dir, std::make_unique<testing_support::FaultyFileSystem>(noLock));
        StoredList list = *f.load();
        std::vector<highscore::NamedResult> entered;
        try {
          for (int i = 0; i < saves; ++i) {
            entered.push_back(resultOf(g, i));
            highscore::enterResult(list, entered.back());
            f.save(list, entered);
          }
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
      const auto read = highscore::parseHighScoreFile(now);
      if (!read || highscore::formatHighScoreFile(*read) != now) ++broken;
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
    const auto last = file().load();
    ASSERT_TRUE(last);
    if (locked) {
      EXPECT_EQ(last->table, best);
    }
    std::size_t left = 0;
    for (const auto& entry : fs::directory_iterator(dir)) left += entry.path().filename() != "zandrevo.qwe";
    EXPECT_EQ(left, 0u) << "temporary files left";
    fs::remove(qwe());
  }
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
