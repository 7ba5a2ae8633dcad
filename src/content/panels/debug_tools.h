#pragma once

#include "engine/scene/game_object.h"

namespace content {

/// Adds the developer panel on a canvas of its own. All that a player could find of it is an unseen
/// hotspot in the top left corner.
void AddDebugPanel(engine::GameObject& scene);

/// Adds the level popup on a canvas of its own, inactive until a DebugScript that lists the
/// returned object shows it.
engine::GameObject& AddLevelPopup(engine::GameObject& classicPlay);

}  // namespace content
