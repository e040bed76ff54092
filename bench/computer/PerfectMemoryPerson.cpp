/*
 * Chooses and clicks cards from a table of faces seen, indexed by board positions 1 to 28. The
 * searches return the lowest fitting position, or 0 for none, and consider only cards that can be
 * clicked now.
 */
#include "bench/computer/PerfectMemoryPerson.h"

namespace computer_bench {

void PerfectMemoryPerson::watch() {
  const game::GameState& s = h_.state();
  for (int k = 1; k <= 2; ++k)
    if (int p = s.TurnPicks[k]; p != 0) seen_[p] = s.CardValue[p];
}

bool PerfectMemoryPerson::onBoard(int p) const { return h_.ui().cardPanel[p]->visible(); }

bool PerfectMemoryPerson::clickable(int p) const {
  return onBoard(p) && h_.ui().cardImage[p]->enabled() && h_.visiblePoint(*h_.ui().cardImage[p]).has_value();
}

// Clicks card p where it shows and looks at its face.
void PerfectMemoryPerson::turn(int p) {
  h_.clickAt(*h_.visiblePoint(*h_.ui().cardImage[p]));
  seen_[p] = h_.state().CardValue[p];
}

// Card p must have been seen already: with its entry still 0, it would match any unseen card.
int PerfectMemoryPerson::rememberedPartner(int p) const {
  for (int q = 1; q <= 28; ++q)
    if (q != p && seen_[q] == seen_[p] && clickable(q)) return q;
  return 0;
}

int PerfectMemoryPerson::unseenCard(int avoid) const {
  for (int p = 1; p <= 28; ++p)
    if (p != avoid && seen_[p] == 0 && clickable(p)) return p;
  return 0;
}

int PerfectMemoryPerson::anyCard(int avoid) const {
  for (int p = 1; p <= 28; ++p)
    if (p != avoid && clickable(p)) return p;
  return 0;
}

bool PerfectMemoryPerson::turnRememberedPair() {
  for (int p = 1; p <= 28; ++p) {
    if (seen_[p] == 0 || !clickable(p)) continue;
    // The partner is looked up before either click, so no card is turned unless both can be.
    if (int q = rememberedPartner(p)) {
      turn(p);
      turn(q);
      return true;
    }
  }
  return false;
}

void PerfectMemoryPerson::playTurn() {
  if (turnRememberedPair()) return;
  int first = unseenCard(0);
  if (first == 0) first = anyCard(0);
  turn(first);
  // Turning the first card has just recorded its face, which this lookup needs.
  int second = rememberedPartner(first);
  if (second == 0) second = unseenCard(first);
  if (second == 0) second = anyCard(first);
  turn(second);
}

}  // namespace computer_bench
