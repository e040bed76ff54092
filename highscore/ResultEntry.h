#pragma once
// How a named result enters the list: in the place of rank 9, then one bottom-up ranking pass;
// and how a game's own results enter a list that another game has saved meanwhile.
#include <span>
#include <string>

#include "highscore/HighScoreFileFormat.h"
#include "highscore/HighScoreTable.h"

namespace highscore {

struct NamedResult {
  Result result;
  std::string text;  // the rank's text, "7 cards   3 errors  Name"
};

// Rank 9 := the result, then for k = 9 .. 2 entry k and k - 1 swap when k ranks above, texts
// with them. Ties do not swap, so a result equal to older ones goes below all of them.
void enterResult(StoredList& list, const NamedResult& entered);

// `list` with each of `entered` that it does not hold yet entered into it, in turn, where it
// beats rank 9; one that does not stays out. A result entered twice needs two rows.
StoredList withEnteredResults(StoredList list, std::span<const NamedResult> entered);

}  // namespace highscore
