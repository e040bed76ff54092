// The whole game saving a name into a folder in each of the ways a player's names used to be
// lost: another game saving meanwhile, a list that cannot be read, a folder or a planted file
// in the way, a line past the reader's bound, a damaged list on another file system. Each case
// runs as a player without root's rights, so that permission bits count as they do for players.
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <functional>

#include "tests/highscore/HighScoreFolder.h"

namespace {

using testing_support::ProgramHarness;
using testing_support::readFile;
using testing_support::writeFile;
namespace fs = std::filesystem;

constexpr uid_t unprivileged = 65534;  // nobody

// Al's 7 cards beat these rows, so his result goes in at rank 1 in the cases that keep this list.
const std::string nineNames = highscore::formatHighScoreFile(testing_support::listOf(3, "Name"));
const std::string alFirst = "7 cards   0 errors  Al";

// The texts a list holds after Al's result went in at rank 1 over the nine names.
std::vector<std::string> alOverNineNames() {
  // "Name 9" is missing on purpose: the list has nine ranks, and Al's row pushes the last one out.
  std::vector<std::string> lines{alFirst};
  for (int k = 1; k <= 8; ++k) lines.push_back("Name " + std::to_string(k));
  return lines;
}

// A list that cannot be loaded comes back as an empty vector, so comparing it with expected lines
// fails instead of reading through a missing value.
std::vector<std::string> linesOf(const fs::path& dir) {
  const auto list = highscore::loadHighScoreFile(dir);
  return list ? list->lines : std::vector<std::string>{};
}

std::string firstLine(const fs::path& dir) {
  const auto lines = linesOf(dir);
  return lines.empty() ? "(no list)" : lines[0];
}

// stat follows links, so a link gives the inode of the file it leads to. A file that cannot be
// reached gives 0.
ino_t inodeOf(const fs::path& file) {
  struct stat st {};
  return ::stat(file.c_str(), &st) == 0 ? st.st_ino : 0;
}

// Runs `body` in a child process that, when the test runs as root, gives up root first. The
// child's failures are printed there and fail the test here.
void asPlayer(const std::function<void()>& body) {
  const testing::TestResult& result = *testing::UnitTest::GetInstance()->current_test_info()->result();
  // The child inherits the results gathered so far. Counting from here keeps a failure of an
  // earlier case from being charged to this one.
  const int partsBefore = result.total_part_count();
  // Output still in the buffers would be copied by fork and printed by both processes.
  std::fflush(nullptr);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The order is fixed: groups and group id have to go while the process is still root, because
    // after setuid it may no longer change them. Exit code 2 means that the rights could not be
    // given up.
    if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(unprivileged) != 0 || setuid(unprivileged) != 0))
      _exit(2);
    body();
    bool failed = false;
    for (int i = partsBefore; i < result.total_part_count(); ++i)
      failed = failed || result.GetTestPartResult(i).failed();
    // _exit does not flush the streams, so the child's failure messages would be lost without
    // this. It also keeps the child from returning into the test and running the remaining cases a
    // second time.
    std::fflush(nullptr);
    _exit(failed ? 1 : 0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  // A child killed by a signal fails here too. The printed status is the raw one: on Linux exit
  // code 1 shows as 256 and 2 as 512.
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
}

// A case runs in this order: `before` prepares the folder, the game comes up and reads the list,
// `atTitle` changes the folder behind its back, Al's result is entered, the error boxes are
// compared with `error`, and `after` looks at the folder.
struct Case {
  const char* what;
  std::function<void(const fs::path& dir)> before;   // the folder before the game starts
  std::function<void(const fs::path& dir)> atTitle;  // what happens while the game is at the title
  const char* error;                                 // the error box after Enter; empty: none
  std::function<void(const fs::path& dir)> after;    // what the folder holds afterwards
};

void nothing(const fs::path&) {}

TEST(NoResultLost, TheGameSavesANameWithoutLosingOne) {
  const fs::path other = [] {
    char pattern[] = "/dev/shm/zandrevo-other-XXXXXX";  // another file system than /tmp
    return fs::path(mkdtemp(pattern));
  }();
  ASSERT_FALSE(other.empty());
  // mkdtemp gives the folder to its creator alone, and the child that uses it may be another user.
  fs::permissions(other, fs::perms::all);  // the player's, whoever that is
  const std::string longLine(200 * 1024, 'x');
  const std::string longLineNames = [&] {
    std::string bytes = nineNames;
    // Replaces the six characters of "Name 1" and leaves its line break, so the number of lines
    // stays right and the length of one line is all that is wrong.
    bytes.replace(bytes.find("Name 1\r\n"), 6, longLine);
    return bytes;
  }();

  const Case cases[] = {
      {"another game saves while this one is at the title", nothing,
       [](const fs::path& dir) {
         // This second game shares the folder while the first already holds its list in memory.
         // The first can keep Bo's row only by reading the file again when it saves.
         ProgramHarness second(dir, 9);
         second.startToTitle();
         testing_support::playAndEnterName(second, "Bo");
         EXPECT_TRUE(second.errors.messages.empty());
       },
       "",
       [](const fs::path& dir) {
         const auto lines = linesOf(dir);
         ASSERT_EQ(lines.size(), 9u);
         EXPECT_EQ(lines[0], "7 cards   0 errors  Bo");
         EXPECT_EQ(lines[1], alFirst) << "an equal result entered later ranks below";
       }},
      {"a list that cannot be read at the start",
       [](const fs::path& dir) {
         writeFile(dir / "zandrevo.qwe", nineNames);
         // The game starts without the nine names, but the file is readable again before Enter.
         // The save then has to build on what the file holds now, not on the list from the start.
         fs::permissions(dir / "zandrevo.qwe", fs::perms::none);
       },
       [](const fs::path& dir) { fs::permissions(dir / "zandrevo.qwe", fs::perms(0644)); }, "",
       [](const fs::path& dir) {
         EXPECT_EQ(linesOf(dir), alOverNineNames());
         // A list that reads well at the save is not put aside.
         EXPECT_FALSE(fs::exists(dir / "zandrevo.qwe.damaged"));
       }},
      {"a list of mode 000",
       [](const fs::path& dir) {
         writeFile(dir / "zandrevo.qwe", nineNames);
         fs::permissions(dir / "zandrevo.qwe", fs::perms::none);
       },
       nothing, "",
       [](const fs::path& dir) {
         EXPECT_EQ(firstLine(dir), alFirst) << "the new list reads back";
         // The new file gets a mode its owner can read; taking over mode 000 from the old list
         // would shut the game out again at the next start.
         EXPECT_EQ(fs::status(dir / "zandrevo.qwe").permissions(), fs::perms(0600));
         EXPECT_EQ(fs::status(dir / "zandrevo.qwe.damaged").permissions(), fs::perms::none);
         // The file put aside keeps its old mode, so it has to be opened up before its bytes can
         // be compared.
         fs::permissions(dir / "zandrevo.qwe.damaged", fs::perms(0600));
         EXPECT_EQ(readFile(dir / "zandrevo.qwe.damaged"), nineNames) << "the nine names kept aside";
       }},
      {"a list of mode 0200",
       [](const fs::path& dir) {
         writeFile(dir / "zandrevo.qwe", nineNames);
         // Write permission without read permission: the game could overwrite this list but not
         // learn what is in it, so the list must be kept aside here as well.
         fs::permissions(dir / "zandrevo.qwe", fs::perms(0200));
       },
       nothing, "",
       [](const fs::path& dir) {
         EXPECT_EQ(firstLine(dir), alFirst);
         EXPECT_EQ(fs::status(dir / "zandrevo.qwe").permissions(), fs::perms(0600));
         fs::permissions(dir / "zandrevo.qwe.damaged", fs::perms(0600));
         EXPECT_EQ(readFile(dir / "zandrevo.qwe.damaged"), nineNames);
       }},
      {"a folder under the list's name", [](const fs::path& dir) { fs::create_directory(dir / "zandrevo.qwe"); },
       nothing, "Cannot rename file zandrevo.$$$ to zandrevo.qwe: Is a directory.",
       [](const fs::path& dir) {
         EXPECT_TRUE(fs::is_directory(dir / "zandrevo.qwe"));
         // A file cannot be renamed over a folder, so the save fails at its last step. The
         // finished list must not be deleted then, since nothing else on disk holds Al's result.
         const auto waiting = highscore::parseHighScoreFile(readFile(dir / "zandrevo.$$$"));
         ASSERT_TRUE(waiting) << "the new list waits in the temporary file";
         EXPECT_EQ(waiting->lines[0], alFirst);
       }},
      {"a link planted under the temporary name",
       [](const fs::path& dir) {
         writeFile(dir / "nine.qwe", nineNames);
         // Opening the temporary name for writing in the plain way would follow the link and
         // overwrite the nine names in nine.qwe.
         fs::create_symlink("nine.qwe", dir / "zandrevo.$$$");
       },
       nothing, "",
       [](const fs::path& dir) {
         EXPECT_EQ(readFile(dir / "nine.qwe"), nineNames) << "never written through";
         // symlink_status looks at the link itself; without it, exists would answer for the file
         // the link leads to.
         EXPECT_FALSE(fs::exists(fs::symlink_status(dir / "zandrevo.$$$")));
         EXPECT_EQ(firstLine(dir), alFirst);
       }},
      {"a file left under the temporary name",
       [](const fs::path& dir) { writeFile(dir / "zandrevo.$$$", "left by a save that never ended"); }, nothing, "",
       [](const fs::path& dir) {
         EXPECT_FALSE(fs::exists(dir / "zandrevo.$$$"));
         EXPECT_EQ(firstLine(dir), alFirst);
       }},
      {"a folder under the temporary name",
       [](const fs::path& dir) {
         writeFile(dir / "zandrevo.qwe", nineNames);
         fs::create_directory(dir / "zandrevo.$$$");
       },
       nothing, "Cannot create file zandrevo.$$$: Is a directory.",
       [](const fs::path& dir) {
         EXPECT_TRUE(fs::is_directory(dir / "zandrevo.$$$"));
         // The save fails before it reaches the list, so the list must be unchanged to the byte.
         EXPECT_EQ(readFile(dir / "zandrevo.qwe"), nineNames);
       }},
      {"a line of 200 KB", [&](const fs::path& dir) { writeFile(dir / "zandrevo.qwe", longLineNames); }, nothing, "",
       [&](const fs::path& dir) {
         EXPECT_EQ(readFile(dir / "zandrevo.qwe.damaged"), longLineNames) << "kept aside whole";
         EXPECT_EQ(firstLine(dir), alFirst);
       }},
      {"a damaged list behind a link to another file system",
       [&](const fs::path& dir) {
         writeFile(other / "list.qwe", "seven\r\n");
         fs::create_symlink(other / "list.qwe", dir / "zandrevo.qwe");
         // The inode goes into a file because `before` and `after` share no variable, just the
         // folder.
         writeFile(dir / "inode", std::to_string(inodeOf(other / "list.qwe")));
       },
       nothing, "",
       [&](const fs::path& dir) {
         // An equal inode shows that the damaged list was renamed. A rename cannot cross file
         // systems, so the file has to end up beside the link's target and not in the game's
         // folder.
         EXPECT_EQ(std::to_string(inodeOf(other / "list.qwe.damaged")), readFile(dir / "inode")) << "not a copy";
         EXPECT_EQ(readFile(other / "list.qwe.damaged"), "seven\r\n");
         EXPECT_EQ(firstLine(dir), alFirst);
         // The link survives the save, and the new list is read through it.
         EXPECT_TRUE(fs::is_symlink(dir / "zandrevo.qwe"));
         EXPECT_FALSE(fs::exists(dir / "zandrevo.qwe.damaged"));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    asPlayer([&] {
      // Made inside the child, so that the game's folder belongs to the user the game runs as.
      ProgramHarness h(5);
      c.before(h.dir);
      h.startToTitle();
      c.atTitle(h.dir);
      testing_support::playAndEnterName(h, "Al");
      std::vector<std::string> shown;
      for (const auto& m : h.errors.messages) shown.push_back(m.text);
      // An empty `error` asks for no error box at all.
      EXPECT_EQ(shown, (*c.error ? std::vector<std::string>{c.error} : std::vector<std::string>{}));
      const std::vector<std::string> list = h.ui().HighList->items();
      // Holds for the cases with a failed save too: the result stays on the panel.
      EXPECT_NE(std::find(list.begin(), list.end(), alFirst), list.end()) << "the panel shows the result";
      c.after(h.dir);
      // `other` is shared by all the cases, so it is emptied for the next one. An ASSERT that
      // fails in `after` leaves just that lambda, so this still runs.
      for (const auto& entry : fs::directory_iterator(other)) fs::remove(entry.path());
    });
  }
  fs::remove_all(other);
}

}  // namespace
