#pragma once

#include "gameplay/data/level_data.h"
#include "solver/solver.h"

namespace solver {

/// An authored level as the solver takes it.
inline Spools SpoolsOf(const game::Levels& level) {
  Spools spools;
  for (const game::ReelData& reel : level._reelData) {
    std::ranges::transform(
        reel._details, spools.emplace_back().begin(),
        [](game::ThreadDetails thread) { return static_cast<int>(thread.type); });
  }
  return spools;
}

}  // namespace solver
