#pragma once

#include "engine/core/time.h"
#include "engine/scene/game_object.h"

namespace game {

/// Spins its object clockwise in the plane of the screen.
class Rotate : public engine::Component {
 public:
  /// Degrees a second.
  float rotateSpeed = 0;

 protected:
  void OnUpdate() override {
    Owner().Rotate(-engine::kForward, rotateSpeed * engine::Time::Delta());
  }
};

}  // namespace game
