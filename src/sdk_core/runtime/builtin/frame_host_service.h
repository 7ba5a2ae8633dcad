/*
 * Declares the component that receives the engine's callbacks and the service that creates it. The
 * component turns the callbacks into events, and the service raises them again as its own and runs
 * its routines on the component.
 */
#pragma once

#include "engine/scene/component.h"
#include "sdk_core/runtime/services/frame_host.h"

namespace Halvex::Engine {

/// Passes the engine's callbacks on as events, and drains the main-thread queue.
class FrameHostBehaviour final : public engine::Component {
 public:
  engine::Event<> UpdateEvent;
  engine::Event<> LateUpdateEvent;
  engine::Event<bool> ApplicationPauseEvent;
  engine::Event<bool> ApplicationFocusEvent;
  engine::Event<> ApplicationQuitEvent;
  engine::Event<> DisableEvent;

 protected:
  // Does more than raise its event: it also runs the callbacks waiting for the main thread, after
  // the subscribers.
  void OnUpdate() override;
  void OnLateUpdate() override { LateUpdateEvent.Raise(); }
  void OnPause(bool paused) override { ApplicationPauseEvent.Raise(paused); }
  void OnFocus(bool focused) override { ApplicationFocusEvent.Raise(focused); }
  void OnQuit() override { ApplicationQuitEvent.Raise(); }
  void OnDisable() override { DisableEvent.Raise(); }
};

/// Runs everything on one persistent object named "FrameHost".
class FrameHostService : public CoreService, public IFrameHostService {
 public:
  FrameHostService();

  // Counts Time::Delta, while InvokeAfterRealtime counts Time::UnscaledDelta, so the two differ
  // whenever time is scaled.
  engine::RoutineId InvokeAfter(engine::Action callback, float seconds) override;
  engine::RoutineId InvokeAfterRealtime(engine::Action callback, float seconds) override;
  void CancelInvokeAfter(engine::RoutineId invocation) override;
  engine::RoutineId StartFrameTask(engine::Routine routine,
                                   engine::Action onFinished = nullptr) override;
  void StopFrameTask(engine::RoutineId task) override;

 protected:
  void OnInitialize() override;
  void OnDeinitialize() override;

 private:
  // Empty until OnInitialize. It can outlast the component it points to, so it is checked with
  // IsAlive before a routine is started.
  engine::Handle<FrameHostBehaviour> behaviour_;
};

}  // namespace Halvex::Engine
