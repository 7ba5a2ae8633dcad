#pragma once

#include "engine/scene/component.h"

namespace content {

/// Folds a wall, and all that hangs on it, into the floor while it stands between the camera and
/// the room. Its object's z axis points out of the room.
class CutawayWall : public engine::Component {
 public:
  /// The child that holds the wall. It is inactive while folded, and so costs nothing to draw.
  engine::Handle<engine::GameObject> wall;

 private:
  void OnLateUpdate() override;

  /// From 0 when folded to 1; none before the first frame, in which it takes its place at once.
  std::optional<float> height_;
};

}  // namespace content
