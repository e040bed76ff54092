// What the Linux build writes for a list: the whole program, headless on a virtual clock, starts
// in a folder holding SEED_FILE as its "zandrevo.qwe" (none: "-"), plays a One Player game of
// CARDS cards per set with exactly ERRORS wrong moves through its real handlers, takes NAME and
// Enter, and the file it saved is copied to OUTPUT.
// Usage: linux_high_score_file SEED_FILE CARDS ERRORS NAME OUTPUT
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/ProgramHarness.h"
#include "toolkit/Keys.h"

namespace {

using testing_support::ProgramHarness;

// Clicks one card of the board that shows and is not in `taken`, preferring value `avoid` not;
// the position clicked, or nothing when no card can be clicked.
std::optional<int> clickAnyCard(ProgramHarness& h, const std::vector<int>& taken, int avoid) {
  for (int pass = 0; pass < 2; ++pass)
    for (int p = 1; p <= 28; ++p) {
      if (!h.ui().cardPanel[p]->visible() || std::find(taken.begin(), taken.end(), p) != taken.end()) continue;
      if (pass == 0 && h.state().CardValue[p] == avoid) continue;
      if (const auto at = h.visiblePoint(*h.ui().cardImage[p])) {
        h.clickAt(*at);
        return p;
      }
    }
  return std::nullopt;
}

// One turn that does not form a set: its second card differs from its first.
bool wrongMove(ProgramHarness& h, int cards) {
  std::vector<int> picks;
  for (int k = 0; k < cards; ++k) {
    const int avoid = k == 1 ? h.state().CardValue[picks[0]] : 0;
    const auto p = clickAnyCard(h, picks, avoid);
    if (!p) return false;
    picks.push_back(*p);
  }
  h.advance(2000);
  return true;
}

bool findSet(ProgramHarness& h) {
  const int v = h.clickableSet();
  if (v == 0) return false;
  for (int p : h.positionsOf(v)) h.clickCard(p);
  h.advance(2000);
  return true;
}

// Plays the game with one seed; false when the cards lie so that it cannot be played this way.
bool play(std::uint32_t seed, const std::string& seedFile, int cards, int errors, const std::string& name,
          const std::string& output) {
  ProgramHarness h(seed);
  if (seedFile != "-") std::filesystem::copy_file(seedFile, h.dir / "zandrevo.qwe");
  h.startToTitle();
  h.startGame(1, cards);
  for (int e = 0; e < errors; ++e)
    if (!wrongMove(h, cards)) return false;
  const int sets = cards == 7 ? 4 : 28 / cards;
  while (h.state().SetsFound < sets)
    if (!findSet(h)) return false;
  if (!h.ui().Hightext->enabled()) {
    std::fprintf(stderr, "linux_high_score_file: the result does not qualify\n");
    std::exit(1);
  }
  h.application().typeText(h.main(), name);
  h.application().keyDown(h.main(), tk::keys::Enter);
  std::filesystem::copy_file(h.dir / "zandrevo.qwe", output, std::filesystem::copy_options::overwrite_existing);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 6) {
    std::fprintf(stderr, "usage: %s SEED_FILE CARDS ERRORS NAME OUTPUT\n", argv[0]);
    return 2;
  }
  const int cards = std::atoi(argv[2]), errors = std::atoi(argv[3]);
  for (std::uint32_t seed = 1; seed <= 100; ++seed)
    if (play(seed, argv[1], cards, errors, argv[4], argv[5])) return 0;
  std::fprintf(stderr, "linux_high_score_file: no deal could be played\n");
  return 1;
}
