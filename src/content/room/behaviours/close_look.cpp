#include "content/room/behaviours/close_look.h"

namespace content {

using namespace engine;

namespace {

/// Degrees of view for each hundred pixels of pinch.
constexpr float kZoomSpeed = 6;
/// At the closest view: the floor keeps up with the finger, and slides this far either way.
constexpr float kDragSpeed = -0.9f;
constexpr float kReach = 4;

}  // namespace

void CloseLook::AddTo(GameObject& carrier, game::RoomManager& room) {
  auto& pinch = carrier.Add<game::PanZoom>();
  auto& drag = carrier.Add<game::DragCamera2D>();
  pinch._cam = drag.cam = room._cam;
  drag.minFov = pinch.zoomOutMin;
  drag.maxFov = pinch.zoomOutMax = room._cam->fieldOfView;
  drag.dragSpeed = kDragSpeed;
  drag.min_yLimit_AtMinFOV = -kReach;
  drag.max_yLimit_AtMinFOV = kReach;

  auto& look = carrier.Add<CloseLook>();
  look.room_ = room;
  look.pinch_ = pinch;
  look.drag_ = drag;
}

void CloseLook::OnLateUpdate() {
  pinch_->ZoomSpeed = room_->AllowsLookingAround() ? kZoomSpeed : 0;
  // The limits close in as the view widens, and bring the room back to the middle.
  drag_->SetCurrentClampLimit();
  const float slide = glm::clamp(Owner().LocalPosition().z, drag_->min_yLimit, drag_->max_yLimit);
  Owner().SetLocalPosition({0, 0, slide});
}

}  // namespace content
