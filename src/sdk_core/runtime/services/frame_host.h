#pragma once

#include "engine/core/routine.h"
#include "sdk_core/runtime/services/core_service.h"

namespace Halvex::Engine {

/// Lends the engine's frame loop to services, and drains ThreadUtility's queue every frame. Once it
/// has stopped, its operations do nothing. Main thread only.
class IFrameHostService : public virtual ICoreService {
 public:
  /// Calls back in the first later frame by whose start that much game time has passed.
  virtual engine::RoutineId InvokeAfter(engine::Action callback, float seconds) = 0;
  /// The same in unscaled time, which goes on while the game is paused.
  virtual engine::RoutineId InvokeAfterRealtime(engine::Action callback, float seconds) = 0;
  /// Warns when that call is no longer waiting.
  virtual void CancelInvokeAfter(engine::RoutineId invocation) = 0;

  /// Runs the first step at once. `onFinished` is not run for a task that is stopped.
  virtual engine::RoutineId StartFrameTask(engine::Routine routine,
                                           engine::Action onFinished = nullptr) = 0;
  virtual void StopFrameTask(engine::RoutineId task) = 0;

  /// Every frame, just before the queue is drained.
  engine::Event<> FrameUpdate;
  engine::Event<> LateFrameUpdate;
  engine::Event<bool> ApplicationPause;
  engine::Event<bool> ApplicationFocus;
  engine::Event<> ApplicationQuit;
  engine::Event<> Disable;
};

}  // namespace Halvex::Engine
