#pragma once

#include <vector>

#include "engine/scene/game_object.h"

namespace game {

/// Lists the objects that only developers should see.
class DebugScript : public engine::Component {
 public:
  std::vector<engine::Handle<engine::GameObject>> objects;
};

}  // namespace game
