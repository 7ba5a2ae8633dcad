#pragma once

#include "engine/scene/game_object.h"

// The screens that stand over the room.
namespace content {

void BuildHomePanel(engine::GameObject& root);
void BuildMetaRoomPanel(engine::GameObject& root);
void BuildTapToContinue(engine::GameObject& root);

}  // namespace content
