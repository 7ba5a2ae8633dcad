/*
 * Converts between world, view and screen. ViewSizeAt is the common base: the projection and both
 * point conversions take their extents from it, so picking agrees with what is drawn.
 */
#include "engine/render/view/camera.h"

#include <cmath>
#include <ranges>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/screen.h"
#include "engine/scene/game_object.h"

namespace engine {

Camera* Camera::Main() {
  for (Camera* camera : All() | std::views::reverse) {
    if (!camera->targetTexture) return camera;
  }
  return nullptr;
}

void Camera::KeepInView(Vec2 size, float distance) {
  orthographicSize = size.y / 2;
  fieldOfView = 2 * glm::degrees(std::atan2(size.y / 2, distance));
  narrowestAspect = size.x / size.y;
}

Vec2 Camera::ViewSizeAt(float distance) const {
  const Vec2 pixels = PixelSize();
  const float aspect = pixels.x / pixels.y;
  const float halfHeight =
      orthographic ? orthographicSize : distance * std::tan(glm::radians(fieldOfView / 2));
  // On a narrow screen the height grows by the ratio of the aspects. With a half height of 5,
  // narrowestAspect 1.5 and an aspect of 0.75, the factor is 2: the view is 20 high and 15 wide,
  // as wide as at 1.5.
  return Vec2(aspect, 1) * (2 * halfHeight * std::max(1.0f, narrowestAspect / aspect));
}

Ray Camera::ScreenPointToRay(Vec2 point) const {
  const Vec3 start = ScreenToWorldPoint({point, nearClipPlane});
  return {start, glm::normalize(ScreenToWorldPoint({point, farClipPlane}) - start)};
}

Vec3 Camera::WorldToScreenPoint(Vec3 point) const {
  const Vec3 seen(ViewMatrix() * Vec4(point, 1));
  return {(Vec2(seen) / ViewSizeAt(seen.z) + 0.5f) * PixelSize(), seen.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 point) const {
  const Vec3 seen((ScreenToViewportPoint(point) - 0.5f) * ViewSizeAt(point.z), point.z);
  return Owner().Position() + Owner().Rotation() * seen;
}

Vec2 Camera::PixelSize() const {
  // At least one pixel each way, so that an empty screen causes no division by zero.
  return glm::max(targetTexture ? Vec2(targetTexture->Size()) : Vec2(Screen::Size()), 1.0f);
}

Mat4 Camera::ViewMatrix() const {
  // The object's scale is left out, so scaling a camera does not distort its view.
  return glm::translate(glm::mat4_cast(glm::inverse(Owner().Rotation())), -Owner().Position());
}

Mat4 Camera::ProjectionMatrix() const {
  const Vec2 half = ViewSizeAt(nearClipPlane) / 2.0f;
  // Left-handed, as the camera looks along +z, with depth from -1 to 1 as GL expects. The frustum
  // takes its extents on the near plane.
  const auto project = orthographic ? glm::orthoLH_NO<float> : glm::frustumLH_NO<float>;
  return project(-half.x, half.x, -half.y, half.y, nearClipPlane, farClipPlane);
}

}  // namespace engine
