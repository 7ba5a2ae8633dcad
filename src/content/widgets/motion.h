#pragma once

#include "engine/scene/game_object.h"
#include "game_services/effects/animate_me.h"

// The entrances and idle movements that templates give their elements.
namespace content {

/// Grows from nothing whenever it is shown.
void PopIn(engine::GameObject& object, float delay = 0);

/// Comes in from a side of the screen whenever it is shown.
void SlideIn(engine::GameObject& object, game::AnimationType from);

/// Turns clockwise without end.
void Spin(engine::GameObject& object, float degreesPerSecond);

}  // namespace content
