/*
 * Enables or disables the current event system, and does nothing when there is none.
 */
#include "game_services/panels/event_system_utility.h"

#include "engine/ui/events/event_system.h"

namespace game::EventSystemUtility {

void SetActiveInput(bool active) {
  if (auto* eventSystem = engine::EventSystem::Current()) eventSystem->SetEnabled(active);
}

}  // namespace game::EventSystemUtility
