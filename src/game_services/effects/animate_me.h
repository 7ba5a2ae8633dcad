#pragma once

#include "engine/tween/tween.h"

namespace game {

enum class AnimationType {
  None,
  FromLeftPosition,
  FromRightPosition,
  FromTopPosition,
  FromBottomPosition,
  Scale,
};

/// Slides or pops its object in, each time it is enabled.
class AnimateMe : public engine::Component {
 public:
  AnimationType animationType = AnimationType::None;
  /// Waits first: in real time, or with IsDelayOnTimeScale in game time.
  bool IsDelay = false;
  bool IsDelayOnTimeScale = false;
  /// The wait is drawn from between these two.
  engine::Vec2 DelayRange{0.7f, 0.7f};
  /// Also fades in the image on its object.
  bool IsFadeToo = false;
  /// Shrinks into place instead of growing.
  bool IsReverseScale = false;
  bool IsBounceEffect = false;
  bool IsSelfOffEnabled = false;

  engine::Vec3 OriginalPos{0};
  engine::Vec3 OriginalScale{0};
  /// What is left of the wait in real time.
  float timerWait = 0;

 protected:
  void OnWake() override;
  void OnEnable() override;
  void OnUpdate() override;
  void OnDisable() override;

 private:
  void ResetScale();
  void AnimateAAfterTimeDelay();
  void FadeIn();

  engine::TweenId entrance_ = engine::TweenId::None;
};

}  // namespace game
