#pragma once

#include "engine/scene/game_object.h"

namespace content {

/// The HUD keeps within the top and bottom 130 reference pixels, clear of the spools.
void BuildGameplayPanel(engine::GameObject& root);

}  // namespace content
