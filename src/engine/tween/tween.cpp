/*
 * Runs timed changes of objects and values, kept in one list that StepAll walks. The factory
 * methods end in Start, which registers a tween tied to an owner; the setters then adjust it
 * before its first step in a later frame. Step waits out the delay, fetches the start value,
 * applies the eased progress and finishes. A tween ends once, by completing or through Abort, and
 * over_ marks that; StepAll alone takes it off the list.
 */
#include "engine/tween/tween.h"

#include <cmath>

#include "engine/core/app_state.h"
#include "engine/core/debug.h"
#include "engine/core/time.h"

namespace engine {
namespace {

struct Tweens {
  /// Oldest first, which is the order they step in.
  std::vector<std::shared_ptr<Tween>> running;
  std::uint64_t lastId = 0;
};

float Blend(float from, float to, float t) { return std::lerp(from, to, t); }
Vec3 Blend(Vec3 from, Vec3 to, float t) { return glm::mix(from, to, t); }
Quat Blend(Quat from, Quat to, float t) { return glm::slerp(from, to, t); }

template <int kAxis>
float GetAxis(const GameObject& object) {
  return object.LocalPosition()[kAxis];
}

// Reads the position anew at each step, so tweens of X and Y can run on one object together.
template <int kAxis>
void SetAxis(GameObject& object, float value) {
  Vec3 position = object.LocalPosition();
  position[kAxis] = value;
  object.SetLocalPosition(position);
}

}  // namespace

Tween& Tween::Start(const Lifetime& owner, float seconds, std::function<Apply()> begin) {
  Tweens& tweens = AppState<Tweens>();
  // The list holds pointers, so the returned reference stays good while the list grows, until
  // StepAll drops the tween.
  Tween& tween = *tweens.running.emplace_back(std::make_shared<Tween>());
  tween.id_ = TweenId{++tweens.lastId};
  tween.owner_ = owner.Watch();
  // Leaves the rest of this frame for the setters, even when StepAll has yet to run in it.
  tween.firstFrame_ = Time::FrameCount() + 1;
  tween.duration_ = seconds;
  tween.begin_ = std::move(begin);
  return tween;
}

template <class Get, class Set, class T>
Tween& Tween::Animate(GameObject& target, Get get, Set set, T to, float seconds) {
  // The start value is read when the delay is over, not here. The target is held by reference; it
  // is the owner too, and Step calls neither function once the owner is gone.
  return Start(target, seconds, [&target, get, set, to]() -> Apply {
    return [&target, set, from = std::invoke(get, target), to](float t) {
      std::invoke(set, target, Blend(from, to, t));
    };
  });
}

Tween& Tween::Move(GameObject& target, Vec3 to, float seconds) {
  return Animate(target, &Transform::Position, &Transform::SetPosition, to, seconds);
}

Tween& Tween::MoveLocalX(GameObject& target, float to, float seconds) {
  return Animate(target, GetAxis<0>, SetAxis<0>, to, seconds);
}

Tween& Tween::MoveLocalY(GameObject& target, float to, float seconds) {
  return Animate(target, GetAxis<1>, SetAxis<1>, to, seconds);
}

Tween& Tween::MoveAlong(GameObject& target, BezierPath path, float seconds) {
  return Value(target, 0.0f, 1.0f, seconds,
               [&target, path = std::move(path)](float t) { target.SetPosition(path.PointAt(t)); });
}

Tween& Tween::Scale(GameObject& target, Vec3 to, float seconds) {
  const auto set = [](GameObject& object, Vec3 scale) { object.SetLocalScale(scale); };
  return Animate(target, &Transform::LocalScale, set, to, seconds);
}

Tween& Tween::PunchScale(GameObject& target, Vec3 toward, float seconds) {
  return Scale(target, toward, seconds).SetEase(Ease::Punch);
}

Tween& Tween::Rotate(GameObject& target, Vec3 to, float seconds) {
  // Quaternions are blended the short way round, so this can't make a turn of more than 180
  // degrees.
  return Animate(target, &Transform::Rotation, &Transform::SetRotation, FromEuler(to), seconds);
}

Tween& Tween::RotateLocal(GameObject& target, Vec3 to, float seconds) {
  return Animate(target, &Transform::LocalRotation, &Transform::SetLocalRotation, FromEuler(to),
                 seconds);
}

Tween& Tween::Value(const Lifetime& owner, float from, float to, float seconds,
                    std::function<void(float)> apply) {
  // Both ends are known already, so there is nothing to begin.
  Tween& tween = Start(owner, seconds, nullptr);
  tween.apply_ = [from, to, apply = std::move(apply)](float t) { apply(Blend(from, to, t)); };
  return tween;
}

Tween& Tween::Value(const Lifetime& owner, Color from, Color to, float seconds,
                    std::function<void(Color)> apply) {
  return Value(owner, 0.0f, 1.0f, seconds,
               [from, to, apply = std::move(apply)](float t) { apply(Mix(from, to, t)); });
}

Tween& Tween::DelayedCall(const Lifetime& owner, float seconds, Action action) {
  // With nothing to apply, the duration is just the wait.
  return Start(owner, seconds, nullptr).OnComplete(std::move(action));
}

void Tween::Cancel(TweenId id) {
  CancelWhere([id](const Tween& tween) { return tween.id_ == id; });
}

void Tween::Cancel(const Lifetime& owner) {
  CancelWhere([&](const Tween& tween) { return tween.owner_ == owner.Watch(); });
}

void Tween::CancelAll() {
  CancelWhere([](const Tween&) { return true; });
}

void Tween::CancelWhere(const std::function<bool(const Tween&)>& matches) {
  // A copy, because an OnCancel action may start tweens and so change the list. Those new ones
  // aren't cancelled.
  const auto running = AppState<Tweens>().running;
  for (const auto& tween : running) {
    if (matches(*tween)) tween->Abort();
  }
}

bool Tween::IsRunning(TweenId id) {
  return std::ranges::any_of(AppState<Tweens>().running, [id](const auto& tween) {
    // Ended tweens stay listed until StepAll clears them, so being found isn't enough.
    return tween->id_ == id && !tween->over_ && tween->owner_.IsAlive();
  });
}

Tween& Tween::SetEase(Ease ease) {
  ease_ = ease;
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  delay_ = seconds;
  return *this;
}

Tween& Tween::SetLoop(Loop loop) {
  loop_ = loop;
  return *this;
}

Tween& Tween::IgnoreTimeScale() {
  unscaled_ = true;
  return *this;
}

Tween& Tween::OnComplete(Action action) {
  onComplete_ = std::move(action);
  return *this;
}

Tween& Tween::OnComplete(const Lifetime& owner, Action action) {
  // This owner may differ from the tween's. Once it is gone the action is dropped, though the
  // tween still completes.
  return OnComplete([token = owner.Watch(), action = std::move(action)] {
    if (token.IsAlive()) action();
  });
}

Tween& Tween::OnCancel(Action action) {
  onCancel_ = std::move(action);
  return *this;
}

void Tween::StepAll() {
  auto& running = AppState<Tweens>().running;
  // A copy, because a step may start tweens, which then wait for a later call.
  const auto stepping = running;
  for (const auto& tween : stepping) {
    try {
      tween->Step();
    } catch (...) {
      Debug::LogCurrentException();
      // Does nothing when the OnComplete action threw, since over_ is set by then.
      tween->Abort();
    }
  }
  std::erase_if(running, [](const auto& tween) { return tween->over_; });
}

void Tween::Step() {
  if (!owner_.IsAlive()) Abort();
  if (over_ || Time::FrameCount() < firstFrame_) return;
  elapsed_ += unscaled_ ? Time::UnscaledDelta() : Time::Delta();
  const double time = elapsed_ - delay_;
  if (time < -Time::kTolerance) return;
  if (begin_) apply_ = std::exchange(begin_, nullptr)();

  // A duration of zero completes even in a loop, which also keeps the division below from dividing
  // by it.
  const bool complete =
      duration_ <= 0 || (loop_ == Loop::Once && time >= duration_ - Time::kTolerance);
  double progress = complete ? 1 : std::max(time, 0.0) / duration_;
  // Starts over at each lap: 2.5 laps give 0.5.
  if (!complete && loop_ == Loop::Clamp) progress = std::fmod(progress, 1);
  // Turns back at each end: 1.25 laps give 0.75, on the way back.
  if (!complete && loop_ == Loop::PingPong) progress = 1 - std::abs(1 - std::fmod(progress, 2));
  if (apply_) apply_(Eased(ease_, static_cast<float>(progress)));

  // The apply above may have cancelled the tween or ended its owner, so both are checked again.
  // over_ is set before the action runs, so cancelling from within it does nothing. With the owner
  // gone, over_ stays unset and the next step aborts.
  if (!complete || !owner_.IsAlive() || std::exchange(over_, true)) return;
  if (onComplete_) onComplete_();
}

void Tween::Abort() {
  // over_ is set first, so an action that cancels the same tween again doesn't recurse.
  if (!std::exchange(over_, true) && onCancel_) Guarded(onCancel_);
}

}  // namespace engine
