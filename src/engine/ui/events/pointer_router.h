#pragma once

#include <utility>
#include <vector>

#include "engine/scene/game_object.h"
#include "engine/ui/layout/placement.h"

namespace engine {

/// Where the elements lie at the moment that it is made. Don't keep it beyond the frame.
class TouchMap {
 public:
  TouchMap();

  /// The topmost touchable element at a screen point; null if there is none or it takes no input.
  GameObject* ElementAt(Vec2 point) const;
  /// The object that a tap there would click, or null.
  GameObject* ClickTargetAt(Vec2 point) const;

 private:
  std::vector<std::pair<GameObject*, Placement>> elements_;
};

/// Turns the frame's touches into calls of the pointer handlers.
class PointerRouter {
 public:
  static void RouteTouches();
};

}  // namespace engine
