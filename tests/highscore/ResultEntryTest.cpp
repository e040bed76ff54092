// A game's own results entering the list another game saved meanwhile.
#include <gtest/gtest.h>

#include "highscore/ResultEntry.h"
#include "tests/highscore/HighScoreFolder.h"

namespace {

using highscore::NamedResult;
using highscore::StoredList;
using testing_support::listOf;

// Results go into the file's list in the order they were entered, and more cards rank higher, so
// Bo's 5 cards end above Al's 4. One matching row in the file accounts for one entered result: Al
// entered twice over a list without him takes two rows.
TEST(ResultEntry, ThisGamesResultsEnterTheListOnceEachWhereTheyRank) {
  const NamedResult al{{4, 3}, "4 cards   3 errors  Al"}, bo{{5, 0}, "5 cards   0 errors  Bo"};
  struct Case {
    const char* what;
    StoredList file;                   // the list the file holds now
    std::vector<NamedResult> entered;  // this game's results, first entered first
    std::vector<std::string> lines;    // the list afterwards
  } cases[] = {
      {"one result over another game's list",
       listOf(3, "other"),
       {al},
       {al.text, "other 1", "other 2", "other 3", "other 4", "other 5", "other 6", "other 7", "other 8"}},
      {"results the file holds already are not entered again",
       [&] {
         StoredList l = listOf(3, "other");
         // Puts Al into the file's list beforehand, as an earlier save would have done; merging
         // must then add Bo alone.
         highscore::enterResult(l, al);
         return l;
       }(),
       {al, bo},
       {bo.text, al.text, "other 1", "other 2", "other 3", "other 4", "other 5", "other 6", "other 7"}},
      {"a result another game has pushed out stays out",
       listOf(6, "better"),
       {al},
       {"better 1", "better 2", "better 3", "better 4", "better 5", "better 6", "better 7", "better 8", "better 9"}},
      {"a result entered twice takes two rows",
       listOf(3, "other"),
       {al, al},
       {al.text, al.text, "other 1", "other 2", "other 3", "other 4", "other 5", "other 6", "other 7"}},
      {"a text is matched as the file stores it",
       [&] {
         StoredList l = listOf(3, "other");
         // The file holds "Al", while the entered text is "A\tl". Compared as typed, the two would
         // differ and Al would get a second row; compared without the tab, as stored, they are the
         // same result.
         highscore::enterResult(l, {al.result, "4 cards   3 errors  Al"});
         return l;
       }(),
       {{al.result, "4 cards   3 errors  A\tl"}},
       {al.text, "other 1", "other 2", "other 3", "other 4", "other 5", "other 6", "other 7", "other 8"}},
  };
  for (const Case& c : cases) {
    const StoredList merged = highscore::withEnteredResults(c.file, c.entered);
    EXPECT_EQ(merged.lines, c.lines) << c.what;
  }
}

}  // namespace
