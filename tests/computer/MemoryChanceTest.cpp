// How often the first card of a computer turn comes from memory, measured over many searches
// with one remembered pair on the board.
#include <gtest/gtest.h>

#include <cmath>

#include "computer/ComputerPlayer.h"
#include "tests/support/ProgramHarness.h"
#include "tests/support/SeededRandom.h"

namespace {

using testing_support::ProgramHarness;

struct LevelChance {
  int level;
  int numerator, denominator;  // 1 - (1 - 1/n)^2: two draws in [0, n), one per order of the pair
};

void PrintTo(const LevelChance& c, std::ostream* os) { *os << "level " << c.level; }

constexpr LevelChance chances[] = {{1, 39, 400}, {2, 29, 225}, {3, 19, 100}, {4, 9, 25}, {5, 1, 1}};

// Each search is a Bernoulli trial with chance p, so the count of searches that take the pair
// is binomial(N, p) with standard deviation sqrt(N p (1 - p)). The bound allows 5 of them either
// way: a correct level fails with a chance below one in a million (and the seed is fixed, so a
// pass is repeatable). With N = 40000 the closest neighbours, levels 1 and 2, expect 3900 and
// 5156 with 5-sigma half-widths of 297 and 335, so their allowed ranges are more than 600 apart
// and the chance of either neighbour lands far outside the other's range. Level 5 has
// p = 1 and no spread: every search must take the pair.
constexpr int searches = 40000;
constexpr double sigmas = 5.0;

class MemoryChance : public ::testing::TestWithParam<LevelChance> {};

TEST_P(MemoryChance, OneRememberedPairIsTakenAtTheLevelsRate) {
  const LevelChance c = GetParam();
  ProgramHarness h{11};
  h.startToTitle();
  h.startGame(2, c.level);
  game::GameState& s = h.state();
  const int a = h.positionsOf(1)[0], b = h.positionsOf(1)[1];
  testing_support::SeededRandom random{static_cast<std::uint32_t>(1000 + c.level)};
  computer::ComputerPlayer player(s, h.ui(), h.main().rules(), random);

  int fromMemory = 0;
  for (int n = 0; n < searches; ++n) {
    s.SeenValue.fill(0);
    s.SeenValue[a] = s.SeenValue[b] = 1;
    s.ComputerPickCount = 0;
    s.ComputerPlan.fill(0);
    s.TurnPicks.fill(0);
    player.TimerCompTimer();
    // A remembered pair plans both cards at once; a random first card leaves the second open.
    const int first = s.ComputerPlan[0], second = s.ComputerPlan[1];
    if (second != 0) {
      ASSERT_TRUE((first == a && second == b) || (first == b && second == a)) << first << ", " << second;
      ++fromMemory;
    }
    ASSERT_EQ(s.TurnPicks[1], first) << "the planned card was turned";
    h.ui().cardImage[first]->setEnabled(true);
    h.sound.take();
  }

  RecordProperty("searches_taking_the_pair", fromMemory);
  const double p = static_cast<double>(c.numerator) / c.denominator;
  const double expected = searches * p;
  const double bound = sigmas * std::sqrt(searches * p * (1 - p));
  EXPECT_LE(std::abs(fromMemory - expected), bound)
      << "level " << c.level << ": " << fromMemory << " of " << searches << " searches took the pair, expected "
      << expected << " +- " << bound;
}

INSTANTIATE_TEST_SUITE_P(Levels, MemoryChance, ::testing::ValuesIn(chances),
                         [](const auto& info) { return "Level" + std::to_string(info.param.level); });

}  // namespace
