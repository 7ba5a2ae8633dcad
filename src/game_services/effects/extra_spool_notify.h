#pragma once

#include "engine/scene/game_object.h"

namespace game {

/// Shows a hint hand for five seconds, each time a countdown runs out.
class ExtraSpoolNotify : public engine::Component {
 public:
  engine::Handle<engine::GameObject> Hand;
  /// The length of the countdown in seconds, and what is left of it.
  float timeForExtraSpool = 0;
  float tempTimeForExtraSpool = 0;
  bool isExtraSpoolCountDown = false;

  /// Hides the hand and starts the countdown again.
  void ResetTimer();

 protected:
  void OnEnable() override { ResetTimer(); }
  void OnUpdate() override;
  void OnDisable() override;
};

}  // namespace game
