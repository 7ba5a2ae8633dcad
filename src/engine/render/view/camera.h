#pragma once

#include <memory>
#include <string>

#include "engine/core/color.h"
#include "engine/render/materials/material.h"
#include "engine/render/materials/render_texture.h"
#include "engine/scene/listed_component.h"

namespace engine {

/// A material that the finished scene is drawn through, as its "_MainTex", under the UI. It works
/// on a picture of half the size; "_TexelSize" is one of that picture's pixels in uv units.
struct ScreenEffect {
  std::shared_ptr<Material> material;
  /// The effect is skipped, and costs nothing, while this float of the material is 0.
  std::string strengthProperty;
};

/// Looks along its object's z axis. Screen points are pixels from the bottom left.
class Camera : public ListedComponent<Camera> {
 public:
  /// The camera that draws the screen: of the enabled ones with no target texture, the one that
  /// was enabled last. Null when there is none.
  static Camera* Main();

  /// From the bottom of the view to its top, in degrees.
  float fieldOfView = 60;
  bool orthographic = false;
  /// Half the height that an orthographic camera sees.
  float orthographicSize = 5;
  /// On a screen narrower than this (width / height) the view grows taller and keeps its width.
  float narrowestAspect = 0;
  float nearClipPlane = 0.3f;
  float farClipPlane = 200;
  Color backgroundColor = kBlack;
  /// Where it draws each frame, in place of the screen.
  std::shared_ptr<RenderTexture> targetTexture;
  ScreenEffect screenEffect;

  /// Sets the view so that a rectangle `distance` ahead is whole on a screen of any shape.
  void KeepInView(Vec2 size, float distance);
  /// The width and height that it sees `distance` ahead.
  Vec2 ViewSizeAt(float distance) const;

  /// The ray that starts on the near plane and passes through a screen point.
  Ray ScreenPointToRay(Vec2 point) const;
  /// The screen point of a place in the world; z is how far ahead of the camera it lies.
  Vec3 WorldToScreenPoint(Vec3 point) const;
  /// The inverse of WorldToScreenPoint.
  Vec3 ScreenToWorldPoint(Vec3 point) const;
  /// From pixels to the range 0 to 1.
  Vec2 ScreenToViewportPoint(Vec2 point) const { return point / PixelSize(); }

  /// The size of the screen or of the target texture.
  Vec2 PixelSize() const;
  Mat4 ViewMatrix() const;
  Mat4 ProjectionMatrix() const;
};

}  // namespace engine
