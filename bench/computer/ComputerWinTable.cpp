// How often the computer wins, ties and loses at each level against the perfect-memory person,
// over many seeded games. Usage: computer_win_table [GAMES_PER_LEVEL] (2000 if not given).
#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench/computer/ComputerMatch.h"

namespace {

struct Tally {
  int computerWins = 0, ties = 0, personWins = 0;
  long computerPairs = 0, cardsTurned = 0;
};

// Plays all games of a level through one match, so its seed, 2003 for level 3, is set once and
// each game continues from the state the last one left. Returns false at the first bad game,
// leaving the tally partly filled.
bool tallyLevel(int level, int games, Tally& t) {
  computer_bench::ComputerMatch match(static_cast<std::uint32_t>(2000 + level), level);
  for (int g = 0; g < games; ++g) {
    const computer_bench::GameResult r = match.playGame();
    // The board holds 14 pairs, so the two scores of a finished game must add up to 14; any other
    // sum would spoil the averages.
    if (!r.ended || r.person + r.computer != 14) {
      std::fprintf(stderr, "level %d, game %d did not end with 14 pairs\n", level, g + 1);
      return false;
    }
    (r.computer > r.person ? t.computerWins : r.computer == r.person ? t.ties : t.personWins)++;
    t.computerPairs += r.computer;
    t.cardsTurned += r.cardsTurned;
  }
  return true;
}

// Starting with 100.0 makes the whole expression floating point; integer division would drop the
// fraction.
double percent(int n, int games) { return 100.0 * n / games; }

}  // namespace

int main(int argc, char** argv) {
  // Text that is not a number becomes 0 and so ends in the usage message below.
  const int games = argc > 1 ? std::atoi(argv[1]) : 2000;
  if (games < 1) {
    std::fprintf(stderr, "usage: %s [GAMES_PER_LEVEL]\n", argv[0]);
    return 2;
  }
  std::printf("%d games per level, seeds 2001..2005\n\n", games);
  std::printf("| level | computer wins | ties | person wins | computer's pairs per game | cards turned per game |\n");
  std::printf("|---|---|---|---|---|---|\n");
  for (int level = 1; level <= 5; ++level) {
    Tally t;
    if (!tallyLevel(level, games, t)) return 1;
    std::printf("| %d | %d (%.1f%%) | %d (%.1f%%) | %d (%.1f%%) | %.2f | %.1f |\n", level, t.computerWins,
                percent(t.computerWins, games), t.ties, percent(t.ties, games), t.personWins,
                percent(t.personWins, games), static_cast<double>(t.computerPairs) / games,
                static_cast<double>(t.cardsTurned) / games);
    // Each level can take long, so its row is pushed out at once, even into a pipe or file.
    std::fflush(stdout);
  }
  return 0;
}
