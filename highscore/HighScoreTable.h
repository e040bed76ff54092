#pragma once
// The nine best One Player results, best first: more cards per set rank higher, and with equal
// cards fewer wrong moves. Each rank's text is made once, when its result is entered.
#include <array>
#include <cstdint>
#include <string>

namespace highscore {

inline constexpr int ranks = 9;

struct Result {
  std::int32_t cards = 0;
  std::int32_t errors = 0;
  friend bool operator==(const Result&, const Result&) = default;
};

// Ranks above: more cards, or the same cards and strictly fewer wrong moves.
constexpr bool ranksAbove(const Result& a, const Result& b) {
  return a.cards > b.cards || (a.cards == b.cards && a.errors < b.errors);
}

struct HighScoreTable {
  std::array<Result, ranks> entries{};  // rank 1 first
  static HighScoreTable defaults();
  // Beats the ninth entry.
  bool qualifies(const Result& r) const { return ranksAbove(r, entries[ranks - 1]); }
  friend bool operator==(const HighScoreTable&, const HighScoreTable&) = default;
};

// The list line of a new result: "4 cards   7 errors  Name", the count right-aligned to 3 places.
std::string resultText(std::int32_t cards, const std::string& errorsCaption, std::int32_t errors,
                       const std::string& name);

}  // namespace highscore
