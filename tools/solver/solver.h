#pragma once

#include <array>
#include <optional>
#include <vector>

/// Solves the sorting puzzle away from the game, to prove levels and to play them in tests.
namespace solver {

/// Four slots, bottom first. 0 is an empty slot, 1 to 255 are colours.
using Spool = std::array<int, 4>;
using Spools = std::vector<Spool>;

/// Two indices into the spools: tap the first, then the second.
struct Move {
  int from = 0;
  int to = 0;

  bool operator==(const Move&) const = default;
};

/// Every spool is empty, or full of one colour.
bool IsSolved(const Spools& spools);

/// Carries the top run of one colour across, whatever it lands on, as far as there is room.
/// Returns how many threads went.
int Apply(Spools& spools, Move move);

/// A short, though not always the shortest, way to a solved state; nothing if there is none.
std::optional<std::vector<Move>> Solve(const Spools& spools);

}  // namespace solver
