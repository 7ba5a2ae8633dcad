#pragma once

#include <vector>

#include "engine/core/math.h"

namespace engine {

/// A chain of cubic Bezier segments, walked at even speed.
class BezierPath {
 public:
  /// Four points to a segment: start, two control points, end. Throws for any other count.
  explicit BezierPath(std::vector<Vec3> points);

  /// The point at this share of the length, from 0 to 1.
  Vec3 PointAt(float t) const;
  float Length() const { return distances_.back(); }

 private:
  /// `place` counts segments: 1.5 is halfway through the second one's own parameter.
  Vec3 Evaluate(float place) const;

  std::vector<Vec3> points_;
  /// The length so far at each of the evenly spaced samples.
  std::vector<float> distances_;
};

}  // namespace engine
