#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "engine/core/lifetime.h"

namespace engine {

/// The two moments of a frame at which routines go on.
enum class RoutinePhase { AfterTweens, EndOfFrame };

/// A coroutine that is stepped by frames. It may co_await the waits below, another Routine (which
/// then runs to its end) or a Task. It does nothing until it is started. Take parameters by value.
/// Main thread only.
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    Routine get_return_object() {
      return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    void WaitUntil(std::function<bool()> condition, RoutinePhase at = RoutinePhase::AfterTweens) {
      ready = std::move(condition);
      phase = at;
    }

    std::function<bool()> ready;
    RoutinePhase phase = RoutinePhase::AfterTweens;
    Routine* inner = nullptr;
    std::exception_ptr error;
  };

  Routine(Routine&& other) noexcept : coroutine_(std::exchange(other.coroutine_, nullptr)) {}
  Routine& operator=(Routine&& other) noexcept {
    std::swap(coroutine_, other.coroutine_);
    return *this;
  }
  ~Routine() {
    if (coroutine_) coroutine_.destroy();
  }

  bool await_ready() { return !Step(RoutinePhase::AfterTweens); }
  void await_suspend(std::coroutine_handle<promise_type> outer) { outer.promise().inner = this; }
  void await_resume() const;

  /// Goes on if its wait is over; false once it has ended. For the engine.
  bool Step(RoutinePhase phase);

 private:
  explicit Routine(std::coroutine_handle<promise_type> coroutine) : coroutine_(coroutine) {}

  std::coroutine_handle<promise_type> coroutine_;
};

/// What a routine waits for.
class [[nodiscard]] Wait {
 public:
  Wait(std::function<bool()> ready, RoutinePhase phase) : ready_(std::move(ready)), phase_(phase) {}

  bool await_ready() const { return false; }
  void await_suspend(std::coroutine_handle<Routine::promise_type> routine) {
    routine.promise().WaitUntil(std::move(ready_), phase_);
  }
  void await_resume() const {}

 private:
  std::function<bool()> ready_;
  RoutinePhase phase_;
};

Wait NextFrame();
/// Game time. Like every wait but EndOfFrame, it lasts at least until the next frame.
Wait Seconds(float seconds);
Wait UnscaledSeconds(float seconds);
/// Let the condition capture only pointers, references and handles: see the note on Task.
Wait Until(std::function<bool()> condition);
/// After this frame has been drawn.
Wait EndOfFrame();

enum class RoutineId : std::uint64_t { None };

/// Runs routines. A component uses its own StartRoutine.
class Routines {
 public:
  /// Runs the first step at once. The routine ends with its owner.
  static RoutineId Start(const Lifetime& owner, Routine routine);
  /// Safe from inside the routine itself, which then ends at its next wait.
  static void Stop(RoutineId id);
  static bool IsRunning(RoutineId id);

  /// For the engine.
  static void Step(RoutinePhase phase);
  static void StopAll();
};

}  // namespace engine
