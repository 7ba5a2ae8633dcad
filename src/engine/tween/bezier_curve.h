#pragma once

#include "engine/scene/game_object.h"
#include "engine/tween/bezier_path.h"

namespace engine {

/// A Bezier path that lies in its object's space.
class BezierCurve : public Component {
 public:
  explicit BezierCurve(BezierPath path) : path_(std::move(path)) {}

  /// The world point at this share of the length, from 0 to 1.
  Vec3 PointAt(float t) const { return Owner().TransformPoint(path_.PointAt(t)); }

 private:
  BezierPath path_;
};

}  // namespace engine
