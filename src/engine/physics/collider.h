#pragma once

#include <memory>
#include <optional>

#include "engine/core/event.h"
#include "engine/render/geometry/mesh.h"
#include "engine/scene/listed_component.h"

namespace engine {

/// A shape, in its object's space, that rays hit while it is enabled and its object is active.
/// A ray that starts inside a shape does not hit it.
class Collider : public ListedComponent<Collider> {
 public:
  /// Raised when the pointer goes down with this as the nearest collider under it.
  Event<> onPointerDown;

  /// How many lengths of its direction a ray in the object's space travels before it hits.
  virtual std::optional<float> Intersect(const Ray& ray) const = 0;
};

class BoxCollider : public Collider {
 public:
  Vec3 center{0};
  Vec3 size{1};

  std::optional<float> Intersect(const Ray& ray) const override;
};

class SphereCollider : public Collider {
 public:
  Vec3 center{0};
  float radius = 0.5f;

  std::optional<float> Intersect(const Ray& ray) const override;
};

/// The fronts of a mesh's triangles.
class MeshCollider : public Collider {
 public:
  std::shared_ptr<const Mesh> mesh;

  std::optional<float> Intersect(const Ray& ray) const override;
};

}  // namespace engine
