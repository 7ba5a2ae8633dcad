#pragma once

#include "engine/scene/game_object.h"

namespace content {

/// Adds the loading screen with its notice, and the event system and translations that those need.
void AddLoadingScreen(engine::GameObject& scene);

/// The backdrop and the logo above the middle of the screen, where the privacy popup leaves it in
/// view. The loading screen and what stands behind the popup in the main scene both show them, so
/// that the picture beneath the popup stays the same from launch until the game opens.
void AddBootBackdrop(engine::GameObject& root);

void BuildNoInternetPanel(engine::GameObject& root);

}  // namespace content
