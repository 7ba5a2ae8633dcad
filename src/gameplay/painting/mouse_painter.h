#pragma once

#include "engine/render/renderers/line_renderer.h"
#include "engine/render/view/camera.h"

namespace game {

/// Follows the pointer over colliders, and paints those that are paintable.
class MousePainter : public engine::Component {
 public:
  engine::Handle<engine::Camera> cam;
  /// One stamp for each press, in place of one in every frame that the pointer is held.
  bool mouseSingleClick = false;
  engine::Color paintColor;
  float radius = 1;
  float strength = 1;
  float hardness = 1;
  /// For debugging: a line, if the scene gives one, that shows the last ray to hit, in red.
  engine::Handle<engine::LineRenderer> debugRay;

 private:
  void OnUpdate() override;
};

}  // namespace game
