#include "solver/solver.h"

#include <algorithm>
#include <bitset>
#include <map>
#include <queue>
#include <string>
#include <unordered_set>

namespace solver {
namespace {

constexpr int kSlots = std::tuple_size_v<Spool>;
// Trusting the estimate more than the moves made finds a way at once, for a move or two extra.
constexpr int kEstimateWeight = 3;

int Height(const Spool& spool) {
  int height = kSlots;
  while (height > 0 && spool[height - 1] == 0) --height;
  return height;
}

bool IsSorted(const Spool& spool) { return std::ranges::count(spool, spool[0]) == kSlots; }

/// Every run must move once, but for one run of each colour that already lies at the bottom.
int MovesStillNeeded(const Spools& spools) {
  std::bitset<256> grounded;
  int runs = 0;
  for (const Spool& spool : spools) {
    if (spool[0] != 0) grounded.set(spool[0]);
    for (int slot = 0; slot < kSlots && spool[slot] != 0; ++slot) {
      runs += slot == 0 || spool[slot] != spool[slot - 1];
    }
  }
  return runs - static_cast<int>(grounded.count());
}

/// The same for states that differ only in the order of their spools.
std::u32string Fingerprint(const Spools& spools) {
  std::u32string key;
  for (const Spool& spool : spools) {
    key.push_back(
        static_cast<char32_t>(spool[0] << 24 | spool[1] << 16 | spool[2] << 8 | spool[3]));
  }
  std::ranges::sort(key);
  return key;
}

/// Spares the search a walk through every state of a deal whose colours can't fill whole spools.
bool ColoursFillSpools(const Spools& spools) {
  std::map<int, int> counts;
  for (const Spool& spool : spools) {
    for (int colour : spool) ++counts[colour];
  }
  return std::ranges::all_of(counts, [](const auto& count) { return count.second % kSlots == 0; });
}

struct Step {
  Spools spools;
  int previous = -1;
  Move move;
  int depth = 0;
};

std::vector<Move> WayTo(const std::vector<Step>& steps, int index) {
  std::vector<Move> moves;
  for (; steps[index].previous >= 0; index = steps[index].previous) {
    moves.push_back(steps[index].move);
  }
  std::ranges::reverse(moves);
  return moves;
}

}  // namespace

bool IsSolved(const Spools& spools) { return std::ranges::all_of(spools, IsSorted); }

int Apply(Spools& spools, Move move) {
  Spool& from = spools.at(move.from);
  Spool& to = spools.at(move.to);
  int top = Height(from) - 1;
  if (move.from == move.to || top < 0) return 0;

  const int colour = from[top];
  int carried = 0;
  for (int slot = Height(to); slot < kSlots && top >= 0 && from[top] == colour; ++slot, --top) {
    std::swap(from[top], to[slot]);
    ++carried;
  }
  return carried;
}

std::optional<std::vector<Move>> Solve(const Spools& spools) {
  if (!ColoursFillSpools(spools)) return std::nullopt;

  std::vector<Step> steps{{spools}};
  std::unordered_set<std::u32string> seen{Fingerprint(spools)};
  // The cheapest step first, and of equals the newest.
  std::priority_queue<std::pair<int, int>> open;
  open.emplace(0, 0);

  const int count = static_cast<int>(spools.size());
  while (!open.empty()) {
    const int index = open.top().second;
    open.pop();
    const Step step = steps[index];
    if (IsSolved(step.spools)) return WayTo(steps, index);

    for (int to = 0; to < count; ++to) {
      if (Height(step.spools[to]) == kSlots) continue;
      for (int from = 0; from < count; ++from) {
        if (IsSorted(step.spools[from])) continue;
        Spools next = step.spools;
        if (Apply(next, {from, to}) == 0 || !seen.insert(Fingerprint(next)).second) continue;
        const int cost = step.depth + 1 + kEstimateWeight * MovesStillNeeded(next);
        open.emplace(-cost, static_cast<int>(steps.size()));
        steps.push_back({std::move(next), index, {from, to}, step.depth + 1});
      }
    }
  }
  return std::nullopt;
}

}  // namespace solver
