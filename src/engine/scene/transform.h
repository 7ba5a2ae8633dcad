#pragma once

#include <cstdint>

#include "engine/core/math.h"

namespace engine {

/// A position, rotation and scale inside a parent's space. Names without "Local" are in the world.
class Transform {
 public:
  Vec3 LocalPosition() const { return position_; }
  Quat LocalRotation() const { return rotation_; }
  Vec3 LocalEulerAngles() const { return ToEuler(rotation_); }
  Vec3 LocalScale() const { return scale_; }
  void SetLocalPosition(Vec3 position);
  void SetLocalRotation(Quat rotation);
  void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
  void SetLocalScale(Vec3 scale);
  void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

  Vec3 Position() const { return WorldMatrix()[3]; }
  Quat Rotation() const;
  Vec3 EulerAngles() const { return ToEuler(Rotation()); }
  /// Exact unless a parent is both turned and unevenly scaled.
  Vec3 WorldScale() const;
  /// Does nothing under a parent that is scaled to zero.
  void SetPosition(Vec3 position);
  void SetRotation(Quat rotation);

  /// Turns about one of its own axes.
  void Rotate(Vec3 axis, float degrees);
  /// Moves along its own axes.
  void Translate(Vec3 offset) { SetPosition(Position() + Rotation() * offset); }

  /// The point of the parent that the local position counts from. Layout puts anchors here.
  Vec3 Origin() const { return origin_; }
  void SetOrigin(Vec3 origin);

  const Mat4& WorldMatrix() const;
  Vec3 TransformPoint(Vec3 local) const { return WorldMatrix() * Vec4(local, 1); }
  Vec3 InverseTransformPoint(Vec3 world) const {
    return glm::inverse(WorldMatrix()) * Vec4(world, 1);
  }

 protected:
  ~Transform() = default;
  void SetParentTransform(const Transform* parent);

 private:
  const Transform* parent_ = nullptr;
  Vec3 origin_{0};
  Vec3 position_{0};
  Quat rotation_ = kNoRotation;
  Vec3 scale_{1};

  // The matrix is worked out when asked for. Its revision tells children that theirs are stale.
  mutable Mat4 world_{1};
  mutable bool stale_ = false;
  mutable std::uint32_t revision_ = 0;
  mutable std::uint32_t parentRevision_ = 0;
};

}  // namespace engine
