#pragma once

#include "engine/scene/game_object.h"

namespace game {

/// The consent gate: activates the scene's main object once the privacy policy has been accepted.
class BVSDKConsent : public engine::Component {
 public:
  /// Inactive in the scene.
  engine::Handle<engine::GameObject> mainObject;

  /// Says that the game is open: the home screen or a level is on screen, whole. A patch on trial
  /// has passed.
  static void ReportGameOpen();

 private:
  void OnWake() override;

  void CheckConsent();
  void StartScene() { mainObject->SetActive(true); }
};

}  // namespace game
