/*
 * Converts between Euler angles and quaternions, and fits an axis-aligned box around a transformed
 * one.
 */
#include "engine/core/math.h"

#include <cmath>

namespace engine {

Quat FromEuler(Vec3 degrees) {
  const Vec3 angles = glm::radians(degrees);
  return glm::angleAxis(angles.y, kUp) * glm::angleAxis(angles.x, kRight) *
         glm::angleAxis(angles.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
  const glm::mat3 m = glm::mat3_cast(rotation);
  // Rounding can push the sine just past 1, where asin would give NaN.
  const float sine = std::clamp(-m[2][1], -1.0f, 1.0f);
  // Looking straight up or down, the turns about y and z are one and the same.
  const bool locked = std::abs(sine) > 0.99999f;
  const Vec3 radians{std::asin(sine),
                     locked ? std::atan2(-m[0][2], m[0][0]) : std::atan2(m[2][0], m[2][2]),
                     locked ? 0.0f : std::atan2(m[0][1], m[1][1])};
  // Brings negative angles into range: -90 becomes 270, while 30 goes to 390 and back to 30.
  return glm::mod(glm::degrees(radians) + 360.0f, 360.0f);
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
  // The w of the product is dropped, so the matrix has to be affine.
  const Vec3 center = matrix * Vec4(Center(), 1);
  const Vec3 half = Size() * 0.5f;
  // Absolute values make each axis add its full reach whatever its sign. Half sizes 1 by 2, turned
  // 90 degrees about z, reach 2 by 1.
  const Vec3 reach = glm::abs(Vec3(matrix[0])) * half.x + glm::abs(Vec3(matrix[1])) * half.y +
                     glm::abs(Vec3(matrix[2])) * half.z;
  return {center - reach, center + reach};
}

}  // namespace engine
