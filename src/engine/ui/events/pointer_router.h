#pragma once

#include "engine/core/math.h"
#include "engine/scene/game_object.h"

namespace engine {

/// Turns the frame's touches into calls of the pointer handlers.
class PointerRouter {
 public:
  static void RouteTouches();

  /// The object that a tap at a screen point would click now, or null.
  static GameObject* ClickTargetAt(Vec2 point);
};

}  // namespace engine
