/*
 * Fills the starting table and formats a result's list line.
 */
#include "highscore/HighScoreTable.h"

namespace highscore {

HighScoreTable HighScoreTable::defaults() {
  HighScoreTable t;
  // One card with 98 errors already beats these entries; 99 errors ties and stays out.
  t.entries.fill(Result{1, 99});
  return t;
}

std::string resultText(std::int32_t cards, const std::string& errorsCaption, std::int32_t errors,
                       const std::string& name) {
  const char* align = errors <= 9 ? "  " : errors <= 99 ? " " : "";
  return std::to_string(cards) + " cards " + align + errorsCaption + " errors  " + name;
}

}  // namespace highscore
