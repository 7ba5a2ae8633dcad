#pragma once

#include "engine/scene/game_object.h"

// The screens that close a level.
namespace content {

void BuildLevelCompletePanel(engine::GameObject& root);
void BuildChallengeProgressPanel(engine::GameObject& root);
void BuildChallengeCompletePanel(engine::GameObject& root);

}  // namespace content
