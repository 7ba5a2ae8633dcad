#pragma once

#include <vector>

#include "engine/scene/game_object.h"
#include "gameplay/stitching/stitch_curve.h"

namespace engine {
class LineRenderer;
}

namespace game {

/// A row of stitches that zig-zags between two curves, drawn by its object's LineRenderer. The
/// points still to be sewn wait at an anchor, so the thread runs from the last stitch to the wool.
class FollowHandler : public engine::Component {
 public:
  /// The `segments` that puts one point on each of a curve's `knots`.
  static float SegmentsFor(int knots);

  /// Samples the curves and parks every point at the anchor. A pre-fill follows a frame later.
  void InitEnable(engine::Vec3 anchor);
  /// Draws `percentToPreFill` of the line at once.
  void PreFill();
  /// Arms the line up to `totalPercentFill`. What is sewn stays.
  void UpdateLastIndex();
  /// Sews one point. Returns how far the armed part has come: 1 or more when it is done.
  float FillCloth();
  void SetStichPos(engine::Vec3 point);

  /// Even points lie on the first curve, odd points on the second.
  StitchCurve path1;
  StitchCurve path2;
  /// The line has about `segments` / Time::FixedDelta() points.
  float segments = 1;

  bool preFillEnable = false;
  float percentToPreFill = 0;
  float totalPercentFill = 0;

  engine::Handle<engine::LineRenderer> lr;
  std::vector<engine::Vec3> allPose;
  /// How many points are sewn.
  int closeIndex = 0;
  int lastIndexToFill = 0;

 private:
  void Sample();
  engine::Routine FinishStartNextFrame();
  void FinishStart();
  int PointsIn(float fraction) const;
  void SewPoint();

  bool justStarted_ = false;
};

}  // namespace game
