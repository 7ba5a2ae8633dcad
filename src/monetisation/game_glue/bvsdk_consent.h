#pragma once

#include "engine/scene/game_object.h"

namespace game {

/// The consent gate: activates the scene's main object once the privacy policy has been accepted.
class BVSDKConsent : public engine::Component {
 public:
  /// Inactive in the scene.
  engine::Handle<engine::GameObject> mainObject;

 private:
  void OnWake() override;

  void CheckConsent();
  void StartScene();
  /// Once the game's own start hooks have run, it is open: a patch on trial has passed.
  engine::Routine ReportGameOpen();
};

}  // namespace game
