#include "highscore/ResultEntry.h"

#include <map>
#include <tuple>
#include <utility>

namespace highscore {
namespace {

// Rows are compared as the file stores them, so a text read back matches the one entered.
bool holds(const StoredList& list, int k, const NamedResult& r) {
  return list.table.entries[k] == r.result && k < static_cast<int>(list.lines.size()) &&
         storedText(list.lines[k]) == storedText(r.text);
}

}  // namespace

void enterResult(StoredList& list, const NamedResult& entered) {
  list.lines.resize(ranks);
  list.table.entries[ranks - 1] = entered.result;
  list.lines[ranks - 1] = entered.text;
  for (int k = ranks - 1; k >= 1; --k) {
    if (ranksAbove(list.table.entries[k], list.table.entries[k - 1])) {
      std::swap(list.table.entries[k], list.table.entries[k - 1]);
      std::swap(list.lines[k], list.lines[k - 1]);
    }
  }
}

StoredList withEnteredResults(StoredList list, std::span<const NamedResult> entered) {
  list.lines.resize(ranks);
  // How many times each result has been entered so far, as the file would store it.
  std::map<std::tuple<std::int32_t, std::int32_t, std::string>, int> times;
  for (const NamedResult& r : entered) {
    const int wanted = ++times[{r.result.cards, r.result.errors, storedText(r.text)}];
    if (!list.table.qualifies(r.result)) continue;
    int rows = 0;
    for (int k = 0; k < ranks; ++k) rows += holds(list, k, r) ? 1 : 0;
    if (rows < wanted) enterResult(list, r);
  }
  return list;
}

}  // namespace highscore
