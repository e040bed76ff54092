#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "game/SetSizes.h"
#include "tests/support/ProgramHarness.h"
#include "tests/support/ScriptedRandom.h"

namespace {

using testing_support::ProgramHarness;

struct DealCase {
  int cardsPerSet, sets, inPlay;
};

class DealInvariants : public ::testing::TestWithParam<DealCase> {};

TEST_P(DealInvariants, EveryValueLiesOnExactlyCardsPerSetPositionsInPlay) {
  const DealCase c = GetParam();
  for (std::uint32_t seed = 1; seed <= 300; ++seed) {
    ProgramHarness h(seed);
    h.startToTitle();
    game::GameState& s = h.state();
    s.SeenValue.fill(5);
    s.TurnPicks = {0, 1, 2, 3, 4, 5, 6, 7};
    s.CardsPerSet = c.cardsPerSet;
    h.main().rules().DealCards();

    std::vector<int> count(16, 0);
    for (int p = 1; p <= 28; ++p) {
      const int v = s.CardValue[p];
      ASSERT_GE(v, p <= c.inPlay ? 1 : 0) << "seed " << seed << " position " << p;
      ASSERT_LE(v, p <= c.inPlay ? c.sets : 0) << "seed " << seed << " position " << p;
      ++count[v];
      EXPECT_EQ(s.OnBoard[p], 1);
      EXPECT_EQ(s.SeenValue[p], 5) << "the deal leaves the memory alone";
    }
    for (int v = 1; v <= c.sets; ++v) ASSERT_EQ(count[v], c.cardsPerSet) << "seed " << seed << " value " << v;

    std::set<int> numbers;
    for (int e = 1; e <= 14; ++e) {
      const game::FaceEntry& f = s.FaceTable[e];
      ASSERT_GE(f.number, 1);
      ASSERT_LE(f.number, 50);
      numbers.insert(f.number);
      EXPECT_EQ(f.picture, h.ui().Rb[f.number]);
    }
    EXPECT_EQ(numbers.size(), 14u) << "seed " << seed;
    for (int k = 1; k <= 7; ++k) EXPECT_EQ(s.TurnPicks[k], k <= c.cardsPerSet ? 0 : k) << "slot " << k;
  }
}

INSTANTIATE_TEST_SUITE_P(AllSetSizes, DealInvariants,
                         ::testing::Values(DealCase{2, 14, 28}, DealCase{3, 9, 27}, DealCase{4, 7, 28},
                                           DealCase{5, 5, 25}, DealCase{6, 4, 24}, DealCase{7, 4, 28}),
                         [](const auto& info) { return std::to_string(info.param.cardsPerSet) + "CardsPerSet"; });

// The draws of a deal, read back through a scripted generator: values in batches of CardsPerSet,
// a value finished only after a batch whose last draw was thrown away.
TEST(Deal, DrawsInBatchesAndFinishesAValueOnlyAfterAWastedLastDraw) {
  ProgramHarness h;
  h.startToTitle();
  testing_support::ScriptedRandom script;
  game::GameState s;
  s.CardsPerSet = 7;
  game::GameRules rules(s, h.ui(), h.sound, script);
  // Value 1: batch 1 places 0..6 (positions 1..7), its last draw placed, so batch 2 follows: all thrown away.
  for (int p = 0; p < 7; ++p) script.push(p);
  for (int i = 0; i < 7; ++i) script.push(0);
  // Values 2..4: position 1 taken first (thrown away), then their seven positions, last draw wasted.
  for (int v = 2; v <= 4; ++v) {
    std::vector<int> draws{0};
    for (int p = 0; p < 7; ++p) draws.push_back((v - 1) * 7 + p);
    while (draws.size() % 7 != 0 || draws.size() < 14) draws.push_back(0);
    for (int d : draws) script.push(d);
  }
  // Faces: a first pass where entry 2 repeats entry 1's number, a second pass that fills it.
  for (int e = 1; e <= 14; ++e) script.push(e == 2 ? 0 : e - 1);
  for (int e = 1; e <= 14; ++e) script.push(e == 2 ? 40 : e - 1);
  rules.DealCards();
  EXPECT_EQ(script.left(), 0u) << "the deal took a different number of draws";
  for (int p = 1; p <= 28; ++p) EXPECT_EQ(s.CardValue[p], (p - 1) / 7 + 1) << p;
  EXPECT_EQ(s.FaceTable[1].number, 1);
  EXPECT_EQ(s.FaceTable[2].number, 41);
  EXPECT_EQ(s.FaceTable[14].number, 14);
}

}  // namespace
