#pragma once

#include <functional>
#include <stdexcept>
#include <stop_token>
#include <string>
#include <thread>

#include "engine/core/event.h"
#include "engine/core/task.h"

namespace Halvex {

/// What a worker's method throws to give up when it has been asked to stop.
class ThreadAbortException : public std::runtime_error {
 public:
  ThreadAbortException() : runtime_error("Thread was being aborted.") {}
};

/// The SDK's bridge between the main thread and all others. Any thread, unless said otherwise.
class ThreadUtility {
 public:
  /// Runs the callback at once on the main thread. From any other it is queued, without a lock,
  /// until the frame host drains the queue.
  static void ExecuteOnMainThread(engine::Action callback);
  /// The same, unless the owner has ended by then.
  static void ExecuteOnMainThread(const engine::Lifetime& owner, engine::Action callback);
  /// Queues the callback whatever the thread. Ending its owner takes it out again.
  static void AddAwaitingCallback(const engine::Lifetime& owner, engine::Action callback);
  /// Runs what is queued, in order. What those callbacks queue waits for the next call. Main
  /// thread only.
  static void InvokeAwaitingCallbacks();

  static bool IsMainThread();
  /// Makes the calling thread the main one.
  static void SetMainThreadId();

  /// Runs the method on a new thread of that name, logs how it went, and then runs the callback
  /// there. Nothing the method throws escapes. Dropping the result asks it to stop and joins it.
  [[nodiscard]] static std::jthread RunMethodInThread(
      std::string name, std::function<void(std::stop_token)> targetMethod,
      engine::Action callback = nullptr);
  /// The same for a method whose task the thread waits for.
  [[nodiscard]] static std::jthread RunMethodInThreadAsync(
      std::string name, std::function<engine::Task<>(std::stop_token)> targetMethod,
      engine::Action callback = nullptr);
};

}  // namespace Halvex
