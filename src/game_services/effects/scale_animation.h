#pragma once

#include <cmath>

#include "engine/core/time.h"
#include "engine/scene/game_object.h"

namespace game {

/// Grows its object from one scale to the other and starts over, `speed` times a second.
class ScaleAnimation : public engine::Component {
 public:
  float scaleMin = 0;
  float scaleMax = 0;
  float speed = 1;

 protected:
  void OnUpdate() override {
    const auto progress = static_cast<float>(glm::fract(engine::Time::Now() * speed));
    Owner().SetLocalScale(std::lerp(scaleMin, scaleMax, progress));
  }
};

}  // namespace game
