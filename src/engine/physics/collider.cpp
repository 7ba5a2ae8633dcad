#include "engine/physics/collider.h"

#include <cmath>
#include <limits>

namespace engine {
namespace {

std::optional<float> IntersectTriangle(const Ray& ray, Vec3 a, Vec3 b, Vec3 c) {
  const Vec3 normal = glm::cross(b - a, c - a);
  const float approach = glm::dot(normal, ray.direction);
  if (approach >= 0) return std::nullopt;
  const float distance = glm::dot(normal, a - ray.origin) / approach;
  // Each edge is tested the same way from both of its triangles, so no ray slips between them.
  const auto passesInside = [&](Vec3 from, Vec3 to) {
    return glm::dot(glm::cross(from - ray.origin, to - ray.origin), ray.direction) <= 0;
  };
  if (distance < 0 || !passesInside(a, b) || !passesInside(b, c) || !passesInside(c, a)) {
    return std::nullopt;
  }
  return distance;
}

}  // namespace

std::optional<float> BoxCollider::Intersect(const Ray& ray) const {
  float enter = -std::numeric_limits<float>::infinity();
  float leave = std::numeric_limits<float>::infinity();
  for (int axis = 0; axis < 3; ++axis) {
    const float offset = center[axis] - ray.origin[axis];
    const float half = std::abs(size[axis]) / 2;
    if (ray.direction[axis] == 0) {
      if (std::abs(offset) > half) return std::nullopt;
      continue;
    }
    const float middle = offset / ray.direction[axis];
    const float reach = half / std::abs(ray.direction[axis]);
    enter = std::max(enter, middle - reach);
    leave = std::min(leave, middle + reach);
  }
  return enter >= 0 && enter <= leave ? std::optional(enter) : std::nullopt;
}

std::optional<float> SphereCollider::Intersect(const Ray& ray) const {
  const float speedSquared = glm::dot(ray.direction, ray.direction);
  const float nearest = glm::dot(center - ray.origin, ray.direction) / speedSquared;
  const float miss = glm::distance(ray.At(nearest), center);
  if (miss > radius) return std::nullopt;
  const float enter = nearest - std::sqrt((radius * radius - miss * miss) / speedSquared);
  return enter >= 0 ? std::optional(enter) : std::nullopt;
}

std::optional<float> MeshCollider::Intersect(const Ray& ray) const {
  if (!mesh) return std::nullopt;
  const auto corner = [this](std::size_t i) {
    return mesh->Vertices()[mesh->Indices()[i]].position;
  };
  std::optional<float> nearest;
  for (std::size_t i = 0; i < mesh->Indices().size(); i += 3) {
    const auto distance = IntersectTriangle(ray, corner(i), corner(i + 1), corner(i + 2));
    if (distance && (!nearest || *distance < *nearest)) nearest = distance;
  }
  return nearest;
}

}  // namespace engine
