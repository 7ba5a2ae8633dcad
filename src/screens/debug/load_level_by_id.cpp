/*
 * Reads a stage and level counted from 1 and has LevelManager load that classic level, then hides
 * the popup. Unreadable numbers and levels that don't exist both end at the same log message.
 */
#include "screens/debug/load_level_by_id.h"

#include <fmt/format.h>

#include "engine/core/debug.h"
#include "engine/core/parse_number.h"
#include "gameplay/levels/level_manager.h"
#include "screens/debug/classic_index.h"

namespace game {

using namespace engine;

void LoadLevelByID::LoadLevelByIndex() {
  // Kept in 64 bits so that subtracting 1 below can't overflow, even for the smallest int.
  const std::optional<std::int64_t> stageNumber = ParseNumber<int>(stage->text);
  const std::optional<std::int64_t> levelNumber = ParseNumber<int>(level->text);
  if (stageNumber && levelNumber) {
    Debug::Log(fmt::format("stage{} level {}", *stageNumber, *levelNumber));
    if (const auto index = ClassicIndexOf(*stageNumber - 1, *levelNumber - 1)) {
      Handle(GameObject::FindComponent<LevelManager>())->LoadLevelByIndexUsingPopUP(*index);
      debugPopup->SetActive(false);
      return;
    }
  }
  Debug::Log("Enter Valid input");
}

}  // namespace game
