#pragma once

#include <string>

#include "engine/render/view/camera.h"
#include "game_services/common/generic_singleton_class.h"

namespace game {

/// Pans its camera rig over the ground with one finger, within limits that follow the field of
/// view. The "y" limits apply to the rig's local z.
class DragCamera2D : public Generic::GenericSingletonClass<DragCamera2D> {
 public:
  static constexpr float CAMERA_Y_POSITION = 0;

  /// The main camera, unless another is set.
  engine::Handle<engine::Camera> cam;
  bool dragEnabled = true;
  float dragSpeed = -0.06f;
  /// Euler angles that turn a drag on the screen into a movement over the ground.
  engine::Vec3 cameraRotation{0};
  /// Where the rig stands from a point that it is centred on.
  engine::Vec3 distance{0};

  float minFov = 15, maxFov = 30;
  float min_xLimit_AtMinFOV = 0, max_xLimit_AtMinFOV = 0;
  float min_yLimit_AtMinFOV = 0, max_yLimit_AtMinFOV = 0;
  float min_xLimit_AtMaxFOV = 0, max_xLimit_AtMaxFOV = 0;
  float min_yLimit_AtMaxFOV = 0, max_yLimit_AtMaxFOV = 0;
  /// The limits at the present field of view.
  float min_xLimit = 0, max_xLimit = 0, min_yLimit = 0, max_yLimit = 0;

  /// The tag of what lay under the pointer when it was pressed.
  std::string lastHitObject;

  void SetCurrentClampLimit();

  /// The two flags say which axes are kept within the limits.
  void MoveCameraForCenter(engine::Vec3 objPosi, engine::Action callBack, float time,
                           bool isNeedToChangeZ, bool isNeedToChangeX);
  void MoveCameraForCenterWithoutOffset(engine::Vec3 objPosi, engine::Action callBack, float time,
                                        bool isNeedToChangeZ, bool isNeedToChangeX);
  void MoveCameraToPosition(engine::Vec3 point, engine::Action action);
  void DoReset();

 private:
  void OnStart() override;
  void OnUpdate() override { SetCurrentClampLimit(); }

  void MouseDownDetected();
  void MouseUpDetected();
  void DragStartDetected();
  void panControl();

  engine::Vec2 startPosition{0};
  engine::Vec2 endPosition{0};
  engine::Vec2 mouselastPosition{-9999};
  /// The local position that the rig is heading for.
  engine::Vec3 cameraPosition{0};
};

}  // namespace game
