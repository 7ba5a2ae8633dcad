/*
 * Samples two curves into one zig-zag list of points and reveals it on a line renderer point by
 * point. InitEnable must come first, since it builds the samples and fetches the renderer that the
 * later steps use. UpdateLastIndex then sets how far the line may go, and each FillCloth call sews
 * at most one point towards that end. The pre-fill and the sewing advance the same closeIndex, so
 * sewing resumes where the pre-fill stopped.
 */
#include "gameplay/stitching/follow_handler.h"

#include <cmath>
#include <utility>

#include "engine/core/debug.h"
#include "engine/core/time.h"
#include "engine/render/renderers/line_renderer.h"

using namespace engine;

namespace game {
namespace {

constexpr float kDepthOffset = 0.1f;
// Keeps the last sample short of t = 1, whatever rounding does to the sum of the steps.
constexpr float kSpareStep = 0.04f;

}  // namespace

float FollowHandler::SegmentsFor(int knots) {
  // With 5 knots, Sample steps by 1 / 4.04 and takes t = 0, 0.248, 0.495, 0.743 and 0.990: five
  // points.
  return (static_cast<float>(knots - 1) + kSpareStep) * Time::FixedDelta();
}

void FollowHandler::InitEnable(Vec3 anchor) {
  Owner().SetPosition(anchor);
  preFillEnable = false;
  lr = Owner().Get<LineRenderer>();
  Sample();
  lr->SetPositionCount(static_cast<int>(allPose.size()));
  SetStichPos(anchor);
  justStarted_ = true;
  StartRoutine(FinishStartNextFrame());
}

void FollowHandler::Sample() {
  allPose.clear();
  const float step = Time::FixedDelta() * (1 / segments);
  for (float t = 0; t < 1; t += step) {
    const StitchCurve& curve = allPose.size() % 2 == 0 ? path1 : path2;
    allPose.push_back(curve.PointAt(t));
    allPose.back().z += kDepthOffset;
  }
}

Routine FollowHandler::FinishStartNextFrame() {
  co_await NextFrame();
  FinishStart();
}

void FollowHandler::FinishStart() {
  // Whichever comes first, the next frame or UpdateLastIndex, does the pre-fill; the other finds
  // the flag cleared. Reading preFillEnable this late lets a caller set it after InitEnable, which
  // resets it.
  if (std::exchange(justStarted_, false) && preFillEnable) PreFill();
}

void FollowHandler::PreFill() {
  try {
    const int count = PointsIn(percentToPreFill);
    lr->SetPositionCount(count);
    for (int point = 0; point < count; ++point) SewPoint();
  } catch (const std::exception&) {
    Debug::LogError("Error In Pre Fill", this);
  }
}

void FollowHandler::UpdateLastIndex() {
  // A press can come before the pre-fill, which would then cut the armed line short.
  FinishStart();
  lastIndexToFill = PointsIn(totalPercentFill);
  lr->SetPositionCount(lastIndexToFill);
  const Vec3 anchor = Owner().Position();
  // Raising the count adds points without a sewn position, so all from closeIndex on are parked at
  // the anchor.
  for (int point = closeIndex; point < lastIndexToFill; ++point) lr->SetPosition(point, anchor);
}

float FollowHandler::FillCloth() {
  if (closeIndex < lastIndexToFill) SewPoint();
  return static_cast<float>(closeIndex) / static_cast<float>(lastIndexToFill);
}

void FollowHandler::SetStichPos(Vec3 point) {
  lr->SetPositions(std::vector<Vec3>(lr->PositionCount(), point));
}

// Halves go to the even neighbour.
int FollowHandler::PointsIn(float fraction) const {
  return static_cast<int>(std::lrint(fraction * static_cast<float>(allPose.size())));
}

void FollowHandler::SewPoint() {
  lr->SetPosition(closeIndex, allPose.at(closeIndex));
  ++closeIndex;
}

}  // namespace game
