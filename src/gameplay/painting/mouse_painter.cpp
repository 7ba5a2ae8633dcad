/*
 * Casts a ray from the camera through the pointer while it is pressed or held, moves its own
 * object to the hit point and, if a Paintable was hit, passes the brush settings to PaintManager.
 */
#include "gameplay/painting/mouse_painter.h"

#include "engine/core/input.h"
#include "engine/physics/physics.h"
#include "gameplay/painting/paint_manager.h"

namespace game {

using namespace engine;

namespace {

constexpr float kReach = 100;
constexpr Color kRayColor{1, 0, 0, 1};

}  // namespace

void MousePainter::OnUpdate() {
  if (!(mouseSingleClick ? Input::PointerPressed() : Input::PointerHeld())) return;
  const Ray ray = cam->ScreenPointToRay(Input::PointerPosition());
  // A collider more than 100 units along the ray is missed, and the object then stays put.
  const auto hit = Physics::Raycast(ray, kReach);
  if (!hit) return;

  if (debugRay) {
    debugRay->OwnMaterial()->SetColor(kRayColor);
    debugRay->SetPositions({ray.origin, hit->point});
  }
  Owner().SetPosition(hit->point);
  if (auto* paintable = hit->object->Get<Paintable>()) {
    PaintManager::Instance().paint(*paintable, hit->point, radius, hardness, strength, paintColor);
  }
}

}  // namespace game
