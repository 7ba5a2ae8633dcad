/*
 * Plays an entrance each time the object is enabled: a wait, then a tween to the place or scale
 * noted on waking. Game-time waits go through Invoke, real-time ones through timerWait in
 * OnUpdate, and both end in AnimateAAfterTimeDelay.
 */
#include "game_services/effects/animate_me.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/ui/graphics/image.h"

namespace game {

using namespace engine;

namespace {

constexpr float kEntranceSeconds = 0.3f;
constexpr float kFadeSeconds = 2;
constexpr float kReverseScale = 5;
constexpr float kUnknownScale = 0.01f;

/// Where a slide starts from, in world units, by AnimationType.
constexpr Vec3 kSlideOffsets[] = {{0, 0, 0}, {-10, 0, 0}, {10, 0, 0}, {0, 15, 0}, {0, -15, 0}};

}  // namespace

void AnimateMe::OnWake() {
  if (animationType != AnimationType::None) OriginalPos = Owner().Position();
  if (animationType == AnimationType::Scale) OriginalScale = Owner().LocalScale();
}

void AnimateMe::OnEnable() {
  ResetScale();
  const float delay = Random::Range(DelayRange.x, DelayRange.y);
  // This branch waits whether or not IsDelay is set.
  if (IsDelayOnTimeScale) {
    Invoke([this] { AnimateAAfterTimeDelay(); }, delay);
  } else {
    timerWait = IsDelay ? delay : 0;
    if (timerWait <= 0) AnimateAAfterTimeDelay();
  }
  if (IsFadeToo) FadeIn();
}

void AnimateMe::OnUpdate() {
  if (timerWait <= 0) return;
  timerWait -= Time::UnscaledDelta();
  if (timerWait <= 0) AnimateAAfterTimeDelay();
}

void AnimateMe::OnDisable() {
  CancelInvoke();
  // Cancelled before ResetScale, since `arrive` sets the full scale and would undo the reset.
  Tween::Cancel(entrance_);
  ResetScale();
  timerWait = 0;
}

void AnimateMe::ResetScale() {
  if (animationType != AnimationType::Scale) return;
  // A z of 0.01 or less counts as not yet known, so the scale is read before the next line
  // overwrites it.
  if (OriginalScale.z <= kUnknownScale) OriginalScale = Owner().LocalScale();
  Owner().SetLocalScale(IsReverseScale ? OriginalScale * kReverseScale : Vec3(0, 0, 1));
}

void AnimateMe::AnimateAAfterTimeDelay() {
  if (animationType == AnimationType::None) return;
  Tween* entrance = nullptr;
  if (animationType == AnimationType::Scale) {
    entrance = &Tween::Scale(Owner(), OriginalScale, kEntranceSeconds)
                    .SetEase(IsBounceEffect ? Ease::OutBounce : Ease::Linear);
  } else {
    // The enum value is the index: FromLeftPosition is 1 and starts 10 units to the left. Scale
    // has no entry and must not get here.
    Owner().SetPosition(OriginalPos + kSlideOffsets[static_cast<int>(animationType)]);
    entrance = &Tween::Move(Owner(), OriginalPos, kEntranceSeconds);
  }
  // A restart cancels every tween, which must not strand the object half way in.
  const auto arrive = [self = Handle(this)] {
    if (!self || !self->IsAlive()) return;
    if (self->animationType == AnimationType::Scale) {
      self->Owner().SetLocalScale(self->OriginalScale);
    } else {
      self->Owner().SetPosition(self->OriginalPos);
    }
  };
  entrance_ = entrance->IgnoreTimeScale().OnCancel(arrive).Id();
}

void AnimateMe::FadeIn() {
  const Handle image = Owner().Get<Image>();
  if (!image) return;
  const auto setAlpha = [image](float alpha) {
    if (image) image->color.a = alpha;
  };
  // Starts invisible; a cancelled fade jumps to fully opaque.
  setAlpha(0);
  Tween::Value(*image, 0, 1, kFadeSeconds, setAlpha).OnCancel([setAlpha] { setAlpha(1); });
}

}  // namespace game
