#pragma once

#include "engine/scene/game_object.h"

namespace content {

/// Adds all that the boot scene shows: its event system, and the loading screen with its notice.
/// The notice's texts need a LocalizationManager.
void AddLoadingScreen(engine::GameObject& scene);

void BuildNoInternetPanel(engine::GameObject& root);

}  // namespace content
