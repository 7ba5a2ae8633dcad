#pragma once

#include "engine/render/view/camera.h"

namespace game {

/// Changes a camera's field of view with a two-finger pinch.
class PanZoom : public engine::Component {
 public:
  engine::Handle<engine::Camera> _cam;
  float zoomOutMin = 15;
  float zoomOutMax = 30;
  float ZoomSpeed = 1;
  /// How fast the camera drifts toward the pointer's side while zooming in.
  float moveSpeed = 0;
  /// Where the camera was at the start.
  engine::Vec3 initPos{0};

  /// Narrows the view by that many degrees.
  void zoom(float increment);

 private:
  void OnStart() override;
  void OnUpdate() override { nMouseDown(); }
  void nMouseDown();
};

}  // namespace game
