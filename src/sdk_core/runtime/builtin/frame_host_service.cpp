/*
 * Runs delayed callbacks and routines on one persistent engine object, and passes that object's
 * events on as the service's own. OnInitialize creates the object. The timed calls build a waiting
 * routine and hand it to StartFrameTask, which chains the callback behind it.
 */
#include "sdk_core/runtime/builtin/frame_host_service.h"

#include "engine/core/debug.h"
#include "engine/core/time.h"
#include "engine/scene/game_object.h"
#include "sdk_core/runtime/logging/log.h"
#include "sdk_core/runtime/threading/thread_utility.h"

namespace Halvex::Engine {
namespace {

using engine::Action;
using engine::Routine;
using engine::RoutineId;
using engine::Time;

// The clock is passed as a function, so one loop serves both Time::Delta and Time::UnscaledDelta.
// The body runs before the check, so even zero seconds waits for one frame. At 0.5 seconds a
// frame, a wait of 1 second ends after two.
Routine WaitFor(float seconds, float (*frameTime)()) {
  double elapsed = 0;
  // The tolerance in the condition keeps a sum that rounding leaves just short of the target from
  // costing another frame.
  do {
    elapsed += frameTime();
    co_await engine::NextFrame();
  } while (elapsed + Time::kTolerance < seconds);
}

Routine RunThen(Routine routine, Action onFinished) {
  co_await routine;
  if (onFinished) onFinished();
}

template <class... Args>
void Forward(engine::Event<Args...>& from, engine::Event<Args...>& to,
             const engine::Lifetime& owner) {
  // The handler keeps a reference to the target event, so the target must live as long as the
  // owner's subscription. Here the service is the owner and the targets are its own events.
  from.Add(owner, [&to](Args... args) { to.Raise(args...); });
}

}  // namespace

void FrameHostBehaviour::OnUpdate() {
  engine::Guarded([this] { UpdateEvent.Raise(); });
  ThreadUtility::InvokeAwaitingCallbacks();
}

FrameHostService::FrameHostService() { ThreadUtility::InvokeAwaitingCallbacks(); }

RoutineId FrameHostService::InvokeAfter(Action callback, float seconds) {
  return StartFrameTask(WaitFor(seconds, Time::Delta), std::move(callback));
}

RoutineId FrameHostService::InvokeAfterRealtime(Action callback, float seconds) {
  return StartFrameTask(WaitFor(seconds, Time::UnscaledDelta), std::move(callback));
}

void FrameHostService::CancelInvokeAfter(RoutineId invocation) {
  // An id that isn't running is only warned about; the stop below is still called with it.
  if (!engine::Routines::IsRunning(invocation)) {
    Log::Warning("Could not find delegate. Impossible to cancel invokation.");
  }
  StopFrameTask(invocation);
}

RoutineId FrameHostService::StartFrameTask(Routine routine, Action onFinished) {
  // Before OnInitialize, or once the object is gone, nothing starts: the caller gets None and
  // onFinished is not called.
  if (!behaviour_ || !behaviour_->IsAlive()) return RoutineId::None;
  return behaviour_->StartRoutine(RunThen(std::move(routine), std::move(onFinished)));
}

void FrameHostService::StopFrameTask(RoutineId task) { engine::Routines::Stop(task); }

void FrameHostService::OnInitialize() {
  engine::GameObject& host = engine::GameObject::Create("FrameHost");
  host.KeepAcrossScenes();
  behaviour_ = host.Add<FrameHostBehaviour>();
  Forward(behaviour_->UpdateEvent, FrameUpdate, *this);
  Forward(behaviour_->LateUpdateEvent, LateFrameUpdate, *this);
  Forward(behaviour_->ApplicationPauseEvent, ApplicationPause, *this);
  Forward(behaviour_->ApplicationFocusEvent, ApplicationFocus, *this);
  Forward(behaviour_->ApplicationQuitEvent, ApplicationQuit, *this);
  Forward(behaviour_->DisableEvent, Disable, *this);
}

void FrameHostService::OnDeinitialize() {
  // Once the object is destroyed, StartFrameTask finds no live behaviour and answers None.
  if (behaviour_) behaviour_->Owner().Destroy();
}

}  // namespace Halvex::Engine
