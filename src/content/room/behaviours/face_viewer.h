#pragma once

#include "engine/core/time.h"
#include "engine/scene/game_object.h"

namespace content {

/// Turns its object slowly against the turning of the room, so that the family never shows the
/// player its backs for long.
class FaceViewer : public engine::Component {
 public:
  engine::Handle<engine::GameObject> room;

 private:
  /// The share of the way that is left, turned in a second.
  static constexpr float kEagerness = 3;

  void OnUpdate() override {
    const float share = engine::Clamp01(kEagerness * engine::Time::Delta());
    const engine::Quat wanted = glm::inverse(room->LocalRotation());
    Owner().SetLocalRotation(glm::normalize(glm::slerp(Owner().LocalRotation(), wanted, share)));
  }
};

}  // namespace content
