#pragma once

#include "engine/scene/game_object.h"

namespace content {

/// Adds the loading screen with its notice, and the event system and translations that those need.
void AddLoadingScreen(engine::GameObject& scene);

void BuildNoInternetPanel(engine::GameObject& root);

}  // namespace content
