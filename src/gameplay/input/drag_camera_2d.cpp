/*
 * Moves the camera rig in two ways: panning under a finger and tweening to a given point.
 * TouchScript's events drive the pan: a press records where the pointer and the rig are, and each
 * drag movement shifts the goal in cameraPosition, which the rig then approaches. The limits are
 * recomputed from the field of view in each frame, so zooming changes how far the rig may go.
 */
#include "gameplay/input/drag_camera_2d.h"

#include <cmath>

#include "engine/core/input.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "engine/tween/tween.h"
#include "gameplay/input/touch_script.h"

namespace game {
namespace {

using namespace engine;

constexpr Vec3 kCentringDistance{30, 0, 10};
constexpr float kRayLength = 1000;
constexpr float kDeadZonePixels = 20;
constexpr float kDragPerScreenWidth = 10;
constexpr float kFollowRate = 5;
constexpr float kMoveSeconds = 0.5f;
constexpr float kResetSeconds = 5;

}  // namespace

void DragCamera2D::OnStart() {
  // Replaces whatever distance was set before the start.
  distance = kCentringDistance;
  if (!cam) cam = Camera::Main();
  cameraPosition = Owner().LocalPosition();
  TouchScript& touch = TouchScript::Instance();
  touch.OnMouseDown.Add(*this, &DragCamera2D::MouseDownDetected);
  touch.OnMouseUp.Add(*this, &DragCamera2D::MouseUpDetected);
  touch.OnDragStart.Add(*this, &DragCamera2D::DragStartDetected);
}

void DragCamera2D::SetCurrentClampLimit() {
  // 0 at minFov and 1 at maxFov: with 15 and 30, a view of 22.5 degrees gives limits halfway
  // between the two sets. The two fields of view must differ.
  const float t = (cam->fieldOfView - minFov) / (maxFov - minFov);
  min_xLimit = std::lerp(min_xLimit_AtMinFOV, min_xLimit_AtMaxFOV, t);
  max_xLimit = std::lerp(max_xLimit_AtMinFOV, max_xLimit_AtMaxFOV, t);
  min_yLimit = std::lerp(min_yLimit_AtMinFOV, min_yLimit_AtMaxFOV, t);
  max_yLimit = std::lerp(max_yLimit_AtMinFOV, max_yLimit_AtMaxFOV, t);
}

void DragCamera2D::MouseDownDetected() {
  startPosition = mouselastPosition = Input::PointerPosition();
  if (const auto hit3d = Physics::Raycast(cam->ScreenPointToRay(startPosition), kRayLength)) {
    lastHitObject = hit3d->object->Tag();
  }
  // The rig may have been tweened or stopped short of its goal since the last drag, so the new one
  // starts from where it really is.
  cameraPosition = Owner().LocalPosition();
}

void DragCamera2D::MouseUpDetected() {
  endPosition = mouselastPosition = Input::PointerPosition();
  lastHitObject.clear();
}

void DragCamera2D::DragStartDetected() {
  if (dragEnabled && Input::TouchCount() == 1) panControl();
}

void DragCamera2D::panControl() {
  const Vec2 pointer = Input::PointerPosition();
  // The last position is updated even when the movement is then ignored. Otherwise leaving the
  // dead zone would apply all of the skipped travel in one jump.
  const Vec2 last = std::exchange(mouselastPosition, pointer);
  const Vec2 travelled = glm::abs(pointer - startPosition);
  if (last.x <= 0 || std::max(travelled.x, travelled.y) <= kDeadZonePixels) return;

  // Both axes are divided by the width, so a drag has the same effect in either direction. At a
  // speed of -0.06, 108 pixels on a screen 1080 wide give -0.06, against the finger.
  const Vec2 drag = dragSpeed * (pointer - last) / Screen::Size().x * kDragPerScreenWidth;
  cameraPosition += FromEuler(cameraRotation) * Vec3(drag.x, 0, drag.y);
  cameraPosition.x = glm::clamp(cameraPosition.x, min_xLimit, max_xLimit);
  cameraPosition.z = glm::clamp(cameraPosition.z, min_yLimit, max_yLimit);
  // Covers only a part of the way per call, about a twelfth at 60 frames a second. The clamp keeps
  // a long frame from overshooting.
  Owner().SetLocalPosition(
      glm::mix(Owner().LocalPosition(), cameraPosition, Clamp01(Time::Delta() * kFollowRate)));
}

void DragCamera2D::MoveCameraForCenter(Vec3 objPosi, Action callBack, float time,
                                       bool isNeedToChangeZ, bool isNeedToChangeX) {
  MoveCameraForCenterWithoutOffset(objPosi + distance, std::move(callBack), time, isNeedToChangeZ,
                                   isNeedToChangeX);
}

void DragCamera2D::MoveCameraForCenterWithoutOffset(Vec3 objPosi, Action callBack, float time,
                                                    bool isNeedToChangeZ, bool isNeedToChangeX) {
  // Stops a tween still running on the rig, which would pull against the new one.
  Tween::Cancel(Owner());
  SetCurrentClampLimit();
  const Vec3 target{isNeedToChangeX ? glm::clamp(objPosi.x, min_xLimit, max_xLimit) : objPosi.x,
                    CAMERA_Y_POSITION,
                    isNeedToChangeZ ? glm::clamp(objPosi.z, min_yLimit, max_yLimit) : objPosi.z};
  Tween::Move(Owner(), target, time).OnComplete(std::move(callBack));
}

void DragCamera2D::MoveCameraToPosition(Vec3 point, Action action) {
  Tween::Move(Owner(), point, kMoveSeconds).OnComplete(std::move(action));
}

void DragCamera2D::DoReset() {
  Tween::Move(Owner(), {Owner().Position().x, CAMERA_Y_POSITION, min_yLimit_AtMaxFOV},
              kResetSeconds);
}

}  // namespace game
