#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "engine/core/color.h"
#include "engine/scene/game_object.h"
#include "engine/tween/bezier_path.h"
#include "engine/tween/ease.h"

namespace engine {

enum class TweenId : std::uint64_t { None };

enum class Loop {
  Once,
  /// Jumps back to the start.
  Clamp,
  PingPong,
};

/// A change over time. It takes its first step in the next frame, reads the value to start from
/// when its delay is over, runs whether or not its object is active, and ends with its owner.
/// Chain the settings onto the call that makes it; keep its Id, not the reference. Main thread
/// only.
class Tween {
 public:
  static Tween& Move(GameObject& target, Vec3 to, float seconds);
  static Tween& MoveLocalX(GameObject& target, float to, float seconds);
  static Tween& MoveLocalY(GameObject& target, float to, float seconds);
  /// Along a path in world space.
  static Tween& MoveAlong(GameObject& target, BezierPath path, float seconds);
  static Tween& Scale(GameObject& target, Vec3 to, float seconds);
  /// Springs toward a scale and back.
  static Tween& PunchScale(GameObject& target, Vec3 toward, float seconds);
  /// To Euler angles, the shortest way round.
  static Tween& Rotate(GameObject& target, Vec3 to, float seconds);
  static Tween& RotateLocal(GameObject& target, Vec3 to, float seconds);
  static Tween& Value(const Lifetime& owner, float from, float to, float seconds,
                      std::function<void(float)> apply);
  static Tween& Value(const Lifetime& owner, Color from, Color to, float seconds,
                      std::function<void(Color)> apply);
  static Tween& DelayedCall(const Lifetime& owner, float seconds, Action action);

  /// All three are safe from any callback. A cancelled tween does not complete.
  static void Cancel(TweenId id);
  static void Cancel(const Lifetime& owner);
  static void CancelAll();
  static bool IsRunning(TweenId id);

  Tween& SetEase(Ease ease);
  Tween& SetDelay(float seconds);
  /// Repeats until cancelled.
  Tween& SetLoop(Loop loop);
  Tween& IgnoreTimeScale();
  Tween& OnComplete(Action action);
  /// For an action that needs something other than the tween's own owner to be alive.
  Tween& OnComplete(const Lifetime& owner, Action action);
  /// Runs in place of completing: at once when cancelled, or in the next step after the owner ends.
  Tween& OnCancel(Action action);
  TweenId Id() const { return id_; }

  /// For the engine.
  static void StepAll();

 private:
  /// Takes the eased progress.
  using Apply = std::function<void(float)>;

  static Tween& Start(const Lifetime& owner, float seconds, std::function<Apply()> begin);
  template <class Get, class Set, class T>
  static Tween& Animate(GameObject& target, Get get, Set set, T to, float seconds);
  static void CancelWhere(const std::function<bool(const Tween&)>& matches);

  void Step();
  void Abort();

  TweenId id_ = TweenId::None;
  Lifetime::Token owner_;
  std::int64_t firstFrame_ = 0;
  std::function<Apply()> begin_;
  Apply apply_;
  Action onComplete_;
  Action onCancel_;
  float duration_ = 0;
  float delay_ = 0;
  double elapsed_ = 0;
  Ease ease_ = Ease::Linear;
  Loop loop_ = Loop::Once;
  bool unscaled_ = false;
  bool over_ = false;
};

}  // namespace engine
