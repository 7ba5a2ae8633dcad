#pragma once

#include <vector>

#include "engine/scene/game_object.h"

namespace game {

/// A layout of the wool balls below the cloth.
class MiniGameThreadDataHolder : public engine::Component {
 public:
  /// The places, in spool order. A level with fewer balls uses the first ones.
  std::vector<engine::Handle<engine::GameObject>> pos;
};

}  // namespace game
