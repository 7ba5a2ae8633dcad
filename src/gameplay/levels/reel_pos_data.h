#pragma once

#include <vector>

#include "engine/scene/game_object.h"

namespace game {

/// One layout of spools. A marker gives a spool its position and its scale.
class ReelPosData : public engine::Component {
 public:
  engine::Handle<engine::GameObject> reelParentTrans;
  std::vector<engine::Handle<engine::GameObject>> normalReelPos;
  /// The first is the extra spool's.
  std::vector<engine::Handle<engine::GameObject>> extraReelPos;
};

}  // namespace game
