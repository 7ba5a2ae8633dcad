#pragma once

#include <algorithm>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Space is left-handed: x right, y up, z away from a camera at rest. Angles are in degrees.
namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Mat4 = glm::mat4;
using Quat = glm::quat;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};

constexpr float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

/// The rotation that turns about z, then about x, then about y.
Quat FromEuler(Vec3 degrees);

/// The inverse of FromEuler, with each angle in [0, 360).
Vec3 ToEuler(Quat rotation);

struct Ray {
  Vec3 origin{0};
  Vec3 direction = kForward;

  Vec3 At(float distance) const { return origin + direction * distance; }
};

/// An axis-aligned rectangle.
struct Rect {
  Vec2 min{0};
  Vec2 max{0};

  Vec2 Size() const { return max - min; }
  Vec2 Center() const { return (min + max) * 0.5f; }
  bool Contains(Vec2 point) const {
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
  }
};

/// An axis-aligned box.
struct Bounds {
  Vec3 min{0};
  Vec3 max{0};

  Vec3 Size() const { return max - min; }
  Vec3 Center() const { return (min + max) * 0.5f; }
  bool Contains(Vec3 point) const {
    return glm::all(glm::greaterThanEqual(point, min)) && glm::all(glm::lessThanEqual(point, max));
  }
  /// The smallest box that holds this one after the transformation.
  Bounds Transformed(const Mat4& matrix) const;
};

}  // namespace engine
