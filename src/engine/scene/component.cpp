/*
 * Turns the state of a component and its object into hook calls, and ties routines to the
 * component's life. Wake comes first; Refresh then works out whether the component should be live
 * and calls OnEnable or OnDisable only on a change. Routines and delayed calls hang on two
 * separate lifetimes, so deactivation ends the first and spares the second.
 */
#include "engine/scene/component.h"

#include "engine/core/debug.h"
#include "engine/core/time.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

Routine CallLater(Action action, float delay, std::optional<float> interval) {
  // Each due time counts from the last due time, not from the last call, so lateness doesn't add
  // up. With an interval of 0.5, a call due at 11 that runs at 11.02 is followed by a wait of
  // 0.48.
  double due = Time::Now() + delay;
  do {
    co_await Seconds(static_cast<float>(due - Time::Now()));
    Guarded(action);
    due += interval.value_or(0);
  } while (interval);
}

const Lifetime& Ensure(std::optional<Lifetime>& lifetime) {
  return lifetime ? *lifetime : lifetime.emplace();
}

}  // namespace

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  // Before Attach there is no owner to ask for its state, and Attach refreshes the component
  // itself.
  if (owner_) Refresh();
}

void Component::DestroyComponent() {
  if (!IsAlive()) return;
  MarkForDestruction();
  Refresh();
  World::Current().DestroyAtEndOfFrame(*this);
}

RoutineId Component::StartRoutine(Routine routine) {
  if (!IsAlive() || !owner_->ActiveInHierarchy()) return RoutineId::None;
  return Routines::Start(Ensure(routines_), std::move(routine));
}

RoutineId Component::Invoke(Action action, float delay) {
  if (!IsAlive()) return RoutineId::None;
  return Routines::Start(Ensure(invocations_), CallLater(std::move(action), delay, {}));
}

RoutineId Component::InvokeRepeating(Action action, float delay, float interval) {
  if (!IsAlive()) return RoutineId::None;
  return Routines::Start(Ensure(invocations_), CallLater(std::move(action), delay, interval));
}

void Component::Wake() {
  if (woken_ || !IsAlive() || !owner_->ActiveInHierarchy()) return;
  woken_ = true;
  Guarded([this] { OnWake(); });
}

void Component::Refresh() {
  const bool active = IsAlive() && owner_->ActiveInHierarchy();
  if (!active) StopAllRoutines();
  const bool live = active && enabled_ && woken_;
  if (live == live_) return;
  // Set before the hook runs, so that a hook which calls SetEnabled is compared with the new
  // state.
  live_ = live;
  if (live) World::Current().Enlist(*this);
  Guarded([&] { live ? OnEnable() : OnDisable(); });
}

void Component::MarkForDestruction() {
  EndLifetime();
  StopAllRoutines();
  CancelInvoke();
}

void Component::Dismantle() {
  if (std::exchange(woken_, false)) Guarded([this] { OnDestroy(); });
}

}  // namespace engine
