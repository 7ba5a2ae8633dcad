/*
 * Turns a stage and a level, both counted from 0, into one index across the authored classic
 * levels.
 */
#include "screens/debug/classic_index.h"

#include "gameplay/data/data_holder.h"

namespace game {

std::optional<int> ClassicIndexOf(std::int64_t stage, std::int64_t level) {
  const std::int64_t index = stage * kLevelsPerStage + level;
  if (index < 0 || index >= DataHolder::Instance().ClassicLevelCount()) return std::nullopt;
  return static_cast<int>(index);
}

}  // namespace game
