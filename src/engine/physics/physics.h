#pragma once

#include <limits>
#include <optional>

#include "engine/physics/collider.h"

namespace engine {

/// Good for the frame in which the ray was cast.
struct RaycastHit {
  Collider* collider = nullptr;
  GameObject* object = nullptr;
  Vec3 point{0};
  float distance = 0;
};

class Physics {
 public:
  static constexpr float kAnyDistance = std::numeric_limits<float>::infinity();

  /// The nearest enabled collider along the ray.
  static std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = kAnyDistance);
  /// The nearest enabled collider that the main camera shows at a screen point.
  static std::optional<RaycastHit> Pick(Vec2 screenPoint);

  /// If the pointer went down in this frame, tells the collider under it.
  static void DispatchPointerDown();
};

}  // namespace engine
