#pragma once

#include <vector>

#include "engine/core/math.h"

namespace game {

/// One side of a row of stitches, in the world. Its knots are evenly spaced in t rather than in
/// length, so the two sides of a row stay abreast however differently they bend.
class StitchCurve {
 public:
  StitchCurve() = default;
  /// Two or more knots.
  explicit StitchCurve(std::vector<engine::Vec3> knots) : knots_(std::move(knots)) {}

  /// `t` runs from 0 to 1.
  engine::Vec3 PointAt(float t) const;

 private:
  std::vector<engine::Vec3> knots_{2, engine::Vec3(0)};
};

}  // namespace game
