#pragma once

namespace game::EventSystemUtility {

/// Lets touches reach the UI, or keeps them from it.
void SetActiveInput(bool active);

}  // namespace game::EventSystemUtility
