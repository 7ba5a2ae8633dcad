/*
 * Checks Apply() move by move, then Solve() by playing its moves back on shuffled deals and by
 * giving it deals with no way out. A spool lists its colours from the bottom up, with 0 for an
 * empty slot.
 */
#include "solver/solver.h"

#include <gmock/gmock.h>

#include "engine/core/random.h"

namespace solver {
namespace {

TEST(SolverTest, AMoveCarriesTheTopRunOntoAnyColourWhileThereIsRoom) {
  const std::pair<Spools, Spools> cases[] = {
      {{{2, 1, 1}, {1}}, {{2}, {1, 1, 1}}},
      {{{1, 1, 1}, {2, 3, 4}}, {{1, 1}, {2, 3, 4, 1}}},
      {{{1, 1}, {}}, {{}, {1, 1}}},
      {{{1}, {2, 2, 2, 2}}, {{1}, {2, 2, 2, 2}}},
      {{{}, {2}}, {{}, {2}}},
  };
  for (auto [spools, after] : cases) {
    Apply(spools, {0, 1});
    EXPECT_EQ(spools, after);
  }
}

TEST(SolverTest, SolvesTheLargestDeals) {
  constexpr int kColours = 12;
  engine::RandomSource random(1);
  for (int deal = 0; deal < 5; ++deal) {
    Spools spools(kColours + 2);
    const auto slot = [&](int index) -> int& { return spools[index / 4][index % 4]; };
    for (int i = 0; i < kColours * 4; ++i) {
      // Each new colour swaps with a slot no later than its own, which shuffles the deal as it
      // grows. Range() has to leave out its upper end, or the last step could reach slot 48, in an
      // empty spool.
      slot(i) = i / 4 + 1;
      std::swap(slot(i), slot(random.Range(0, i + 1)));
    }
    const auto moves = Solve(spools);
    ASSERT_TRUE(moves);
    for (Move move : *moves) ASSERT_GT(Apply(spools, move), 0);
    EXPECT_TRUE(IsSolved(spools));
  }
}

TEST(SolverTest, TellsAHopelessDealFromASolvedOne) {
  EXPECT_EQ(Solve({{1, 2, 1, 2}, {2, 1, 2, 1}}), std::nullopt);
  // Three threads of each colour can never fill a spool of four.
  EXPECT_EQ(Solve({{1, 1, 1, 2}, {2, 2}, {}}), std::nullopt);
  EXPECT_EQ(Solve({{1, 1, 1, 1}, {}}), std::vector<Move>{});
}

}  // namespace
}  // namespace solver
