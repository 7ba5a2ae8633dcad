#pragma once

#include "engine/scene/component.h"

namespace Tenvora::Brevio {

/// Shows the smoothed frame rate in the bottom right corner.
class FPSCounter final : public engine::Component {
 public:
  /// The value that is shown.
  int fps = 0;

 protected:
  void OnUpdate() override;

 private:
  float timeSinceUpdate_ = 0;
  float averageFps_ = 1;
};

}  // namespace Tenvora::Brevio
