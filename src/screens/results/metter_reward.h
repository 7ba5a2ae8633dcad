#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/text.h"

namespace game {

/// A needle that swings over a scale of rewards, highest in the middle.
class MetterReward : public engine::Component {
 public:
  /// The last meter that woke.
  static engine::Handle<MetterReward> instance();

  engine::Handle<engine::GameObject> Needle;
  /// The two ends of the swing, as Euler angles.
  engine::Vec3 rightSideMaxAngle{0}, leftSideMaxAngle{0};
  engine::Handle<engine::RichText> claimText;
  engine::Handle<engine::Button> claimButton;

  /// The reward under the needle.
  int currentPoint = 0;
  engine::TweenId leftId = engine::TweenId::None, rightId = engine::TweenId::None;

  /// Stops the swing, and returns the reward under the needle.
  int StopArrow();

 private:
  void OnWake() override;
  void OnEnable() override;
  void OnUpdate() override;
  void OnDisable() override { StopArrow(); }

  void SwingRight();
  void SwingLeft();
  engine::TweenId Swing(engine::Vec3 to, void (MetterReward::*then)());
};

}  // namespace game
