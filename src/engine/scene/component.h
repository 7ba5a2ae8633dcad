#pragma once

#include <optional>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"

namespace engine {

class GameObject;

/// A behaviour or a piece of data on a GameObject. Its constructor runs before it has an owner.
/// What a hook throws is logged and the frame goes on. Main thread only.
class Component : public Object {
 public:
  GameObject& Owner() const { return *owner_; }

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  /// True between OnEnable and OnDisable.
  bool IsActiveAndEnabled() const { return live_; }

  /// Ends this component alone, as GameObject::Destroy ends an object.
  void DestroyComponent();

  /// Runs the first step at once. The routine ends when the object is deactivated or destroyed,
  /// and doesn't start on an inactive one.
  RoutineId StartRoutine(Routine routine);
  void StopRoutine(RoutineId id) { Routines::Stop(id); }
  void StopAllRoutines() { routines_.reset(); }

  /// Calls back after a delay in game time, whether or not the object is active.
  RoutineId Invoke(Action action, float delay);
  RoutineId InvokeRepeating(Action action, float delay, float interval);
  void CancelInvoke(RoutineId id) { Routines::Stop(id); }
  void CancelInvoke() { invocations_.reset(); }

 protected:
  /// Once, when the object is first active. A template's components all wake, parents first, after
  /// the whole template is built and before any of them is enabled.
  virtual void OnWake() {}
  virtual void OnEnable() {}
  /// Once, while enabled, before the first update and before the object is first drawn.
  virtual void OnStart() {}
  /// Every frame. Overrides don't call these: the defaults take the component off the lists.
  virtual void OnUpdate() { updates_ = false; }
  virtual void OnLateUpdate() { lateUpdates_ = false; }
  virtual void OnPause(bool /*paused*/) {}
  virtual void OnFocus(bool /*focused*/) {}
  virtual void OnQuit() {}
  virtual void OnParentChanged() {}
  virtual void OnDisable() {}
  /// Only for a component that woke.
  virtual void OnDestroy() {}

 private:
  friend class GameObject;
  friend class World;

  void Wake();
  /// Enables or disables the component to match its own flag and its object's state.
  void Refresh();
  void MarkForDestruction();
  void Dismantle();

  GameObject* owner_ = nullptr;
  std::optional<Lifetime> routines_;
  std::optional<Lifetime> invocations_;
  bool enabled_ = true;
  bool live_ = false;
  bool woken_ = false;
  bool started_ = false;
  bool listed_ = false;
  bool updates_ = true;
  bool lateUpdates_ = true;
};

}  // namespace engine
