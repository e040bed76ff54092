#include "highscore/ResultEntry.h"

#include <algorithm>
#include <utility>

namespace highscore {
namespace {

// Rows are compared as the file stores them, so a text read back matches the one entered.
bool holds(const StoredList& list, int k, const NamedResult& r) {
  return list.table.entries[k] == r.result && k < static_cast<int>(list.lines.size()) &&
         storedText(list.lines[k]) == storedText(r.text);
}

bool same(const NamedResult& a, const NamedResult& b) {
  return a.result == b.result && storedText(a.text) == storedText(b.text);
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
  for (auto r = entered.begin(); r != entered.end(); ++r) {
    const auto wanted = std::count_if(entered.begin(), r + 1, [&](const NamedResult& e) { return same(e, *r); });
    int rows = 0;
    for (int k = 0; k < ranks; ++k) rows += holds(list, k, *r) ? 1 : 0;
    if (rows < wanted && list.table.qualifies(r->result)) enterResult(list, *r);
  }
  return list;
}

}  // namespace highscore
