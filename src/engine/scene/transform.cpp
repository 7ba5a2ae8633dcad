/*
 * Stores local values and works out the world matrix only when it is asked for. Setters just mark
 * the matrix stale; WorldMatrix climbs to the top and rebuilds each level whose own values or
 * parent have changed.
 */
#include "engine/scene/transform.h"

namespace engine {

void Transform::SetLocalPosition(Vec3 position) {
  position_ = position;
  stale_ = true;
}

void Transform::SetLocalRotation(Quat rotation) {
  rotation_ = rotation;
  stale_ = true;
}

void Transform::SetLocalScale(Vec3 scale) {
  scale_ = scale;
  stale_ = true;
}

void Transform::SetOrigin(Vec3 origin) {
  origin_ = origin;
  stale_ = true;
}

void Transform::SetParentTransform(const Transform* parent) {
  parent_ = parent;
  // Needed because the new parent's revision may happen to equal the one remembered from the old
  // parent.
  stale_ = true;
}

Quat Transform::Rotation() const { return parent_ ? parent_->Rotation() * rotation_ : rotation_; }

Vec3 Transform::WorldScale() const { return parent_ ? parent_->WorldScale() * scale_ : scale_; }

void Transform::SetPosition(Vec3 position) {
  const Vec3 local = parent_ ? parent_->InverseTransformPoint(position) : position;
  // A parent scaled to zero has no inverse, which shows up here as infinities or NaNs.
  if (glm::any(glm::isnan(local)) || glm::any(glm::isinf(local))) return;
  SetLocalPosition(local - origin_);
}

void Transform::SetRotation(Quat rotation) {
  SetLocalRotation(parent_ ? glm::inverse(parent_->Rotation()) * rotation : rotation);
}

void Transform::Rotate(Vec3 axis, float degrees) {
  // Normalizing keeps rounding errors from piling up over many small turns.
  SetLocalRotation(glm::normalize(rotation_ * glm::angleAxis(glm::radians(degrees), axis)));
}

const Mat4& Transform::WorldMatrix() const {
  // Asked for first, because this call brings the parent's revision up to date for the comparison
  // below.
  const Mat4* parentMatrix = parent_ ? &parent_->WorldMatrix() : nullptr;
  if (!stale_ && (!parent_ || parentRevision_ == parent_->revision_)) return world_;

  Mat4 local = glm::mat4_cast(rotation_);
  for (int axis = 0; axis < 3; ++axis) local[axis] *= scale_[axis];
  local[3] = Vec4(origin_ + position_, 1);
  world_ = parentMatrix ? *parentMatrix * local : local;
  parentRevision_ = parent_ ? parent_->revision_ : 0;
  stale_ = false;
  ++revision_;
  return world_;
}

}  // namespace engine
