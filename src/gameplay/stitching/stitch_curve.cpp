/*
 * Blends linearly between the two knots on either side of t.
 */
#include "gameplay/stitching/stitch_curve.h"

using namespace engine;

namespace game {

Vec3 StitchCurve::PointAt(float t) const {
  const float place = Clamp01(t) * static_cast<float>(knots_.size() - 1);
  // With 5 knots, t = 1 gives place 4; capping knot at 3 keeps knot + 1 in range.
  const std::size_t knot = std::min(static_cast<std::size_t>(place), knots_.size() - 2);
  return glm::mix(knots_[knot], knots_[knot + 1], place - static_cast<float>(knot));
}

}  // namespace game
