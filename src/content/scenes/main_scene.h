#pragma once

#include "engine/scene/game_object.h"

namespace content {

/// The scene "GamePlay": the managers that stand over every state of the game.
void BuildMainScene(engine::GameObject& root);

}  // namespace content
