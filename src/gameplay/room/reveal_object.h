#pragma once

#include "engine/render/renderers/mesh_renderer.h"
#include "engine/scene/game_object.h"

namespace game {

/// A prize in the room. It is unseen until it has been won.
class RevealObject : public engine::Component {
 public:
  engine::Handle<engine::MeshRenderer> mesh;

  void OnEnableObject_withoutAnim() { mesh->SetEnabled(true); }
  /// Bounces in, with a burst on the way.
  void OnEnableObject_withAnim();
  void ShowParticle();

 private:
  /// It hides on waking, which is sure to come before the room starts and shows what is won.
  void OnWake() override;
};

struct ChallenegeRoomData {
  engine::Handle<RevealObject> revealObject;
  /// The Euler angles that the room turns to, to show this prize.
  engine::Vec3 cameraRotation{0};
};

}  // namespace game
