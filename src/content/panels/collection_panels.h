#pragma once

#include "engine/scene/game_object.h"

namespace content {

/// The collection screen that ships.
void BuildCollectionList(engine::GameObject& root);
/// The other look of the same screen. Register it in place of the list to use it.
void BuildCollectionCarousel(engine::GameObject& root);

void BuildFlyingSpoolPanel(engine::GameObject& root);

}  // namespace content
