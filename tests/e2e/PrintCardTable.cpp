// Writes the game's card table as a file the real-window tests source: each position's place on
// the board and the order the slots are made in, which is their stacking order as a game starts.
// Usage: print_card_table FILE
#include <cstdio>
#include <fstream>

#include "view/CardTable.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s FILE\n", argv[0]);
    return 2;
  }
  std::ofstream out(argv[1]);
  out << "# Written by the build from the game's card table.\n"
         "# card_places: left and top on the board of positions 0 to 28 (0 is unused).\n"
         "card_places=(";
  for (const view::CardPlace& p : view::cardPlaces) out << ' ' << p.left << ' ' << p.top;
  out << ")\n# card_make_order: the positions, lowest first as a game starts.\ncard_make_order=(";
  for (int p : view::cardMakeOrder) out << ' ' << p;
  out << ")\n";
  out.close();
  if (!out) {
    std::fprintf(stderr, "cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
