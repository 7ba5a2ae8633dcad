/*
 * Compares the main camera's side of the wall with the wall's outward axis in each late update,
 * and moves the height linearly toward folded or standing.
 */
#include "content/room/behaviours/cutaway_wall.h"

#include "engine/core/time.h"
#include "engine/render/view/camera.h"
#include "engine/scene/game_object.h"
#include "engine/tween/ease.h"

namespace content {

using namespace engine;

namespace {

constexpr float kFoldSeconds = 0.3f;

}  // namespace

void CutawayWall::OnLateUpdate() {
  const Camera* camera = Camera::Main();
  if (!camera) return;
  const Vec3 toCamera = camera->Owner().Position() - Owner().Position();
  const float wanted = glm::dot(toCamera, Owner().Rotation() * kForward) < 0 ? 1 : 0;
  if (height_ == wanted) return;

  const float step = Time::Delta() / kFoldSeconds;
  // Frames of 0.03 s move it by 0.1. Easing touches only the scale, so a wall that turns back
  // midway goes on from its present height.
  height_ = height_ ? std::clamp(wanted, *height_ - step, *height_ + step) : wanted;
  wall->SetActive(*height_ > 0);
  wall->SetLocalScale({1, Eased(Ease::InOutSine, *height_), 1});
}

}  // namespace content
