#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace engine {
class Camera;
class Material;
}  // namespace engine

namespace game {

/// Keeps one square picture of what a camera sees, as a JPEG in the data folder.
class ScreenShortTaker : public engine::Component {
 public:
  engine::Handle<engine::Camera> mCamera;
  std::shared_ptr<engine::Material> quardMat;

  void CaptureImage();
  /// Makes the stored picture the main texture of `quardMat`, if there is one.
  void SetImage();
  void SetDefaultImage();
};

}  // namespace game
