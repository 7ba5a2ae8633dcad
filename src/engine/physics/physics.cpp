#include "engine/physics/physics.h"

#include "engine/core/input.h"
#include "engine/render/view/camera.h"
#include "engine/scene/game_object.h"

namespace engine {

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance) {
  const Ray unit{ray.origin, glm::normalize(ray.direction)};
  std::optional<RaycastHit> hit;
  for (Collider* collider : Collider::All()) {
    const Mat4 world = collider->Owner().WorldMatrix();
    // Scaled to nothing, an object has no space of its own to test in.
    if (!std::isnormal(glm::determinant(world))) continue;
    const Mat4 toLocal = glm::inverse(world);
    const auto distance =
        collider->Intersect({toLocal * Vec4(unit.origin, 1), toLocal * Vec4(unit.direction, 0)});
    if (distance && *distance <= maxDistance) {
      maxDistance = *distance;
      hit = RaycastHit{collider, &collider->Owner(), unit.At(*distance), *distance};
    }
  }
  return hit;
}

std::optional<RaycastHit> Physics::Pick(Vec2 screenPoint) {
  const Camera* camera = Camera::Main();
  return camera ? Raycast(camera->ScreenPointToRay(screenPoint)) : std::nullopt;
}

void Physics::DispatchPointerDown() {
  if (!Input::PointerPressed()) return;
  if (const auto hit = Pick(Input::PointerPosition())) hit->collider->onPointerDown.Raise();
}

}  // namespace engine
