#pragma once

#include <condition_variable>
#include <coroutine>
#include <exception>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <variant>

#include "engine/core/event.h"

namespace engine {

/// What awaiting a task throws when it was cancelled, or when its source went without a result.
class TaskCanceled : public std::runtime_error {
 public:
  TaskCanceled() : std::runtime_error("A task was canceled.") {}
};

template <class T = void>
class Task;

namespace detail {

class TaskState {
 public:
  bool IsDone() const;
  /// Blocks until done; returns the failure, if any.
  std::exception_ptr Wait() const;
  /// Only the first call counts. `store` saves the value before any waiter can look.
  bool Finish(std::exception_ptr error, const Action& store = nullptr);
  void Abandon();

  /// Calls back in the caller's context once done, unless the owner has ended.
  void Then(std::optional<Lifetime::Token> owner, Action callback);
  /// Takes charge of a suspended coroutine; false when there is nothing to wait for.
  bool Suspend(std::coroutine_handle<> coroutine, std::optional<Lifetime::Token> owner);

 private:
  struct Waiter {
    bool onMainThread;
    Action callback;
  };

  bool Settle(std::exception_ptr error, const Action& store, bool deferred);

  mutable std::mutex mutex_;
  mutable std::condition_variable finished_;
  bool done_ = false;
  std::exception_ptr error_;
  std::vector<Waiter> waiters_;
};

template <class T>
struct TaskResult : TaskState {
  std::optional<std::conditional_t<std::is_void_v<T>, std::monostate, T>> value;
};

void ReportUnlessCanceled(std::exception_ptr error);
/// Destroys the coroutines that are still waiting on the main thread. For the engine's shutdown.
void DropSuspendedTasks();

template <class T>
struct TaskPromise;

}  // namespace detail

/// A result that may not be there yet. Copies share it; any thread may use them.
///
/// A function that returns a Task may be a coroutine: it starts at once, and after each co_await
/// goes on in its own context: on the main thread if it waited there, else on the thread that
/// supplied the result. If it is a method of a Lifetime (or takes one as its first parameter), it
/// does not go on once that has ended. Take other parameters by value.
///
/// g++ 12 destroys some temporaries of a co_await expression twice (lambdas with captures, braced
/// aggregates): name the task first, then await it.
template <class T>
class [[nodiscard]] Task {
 public:
  using promise_type = detail::TaskPromise<T>;

  /// A task that refers to nothing; only IsValid may be asked of it.
  Task() = default;
  explicit Task(std::shared_ptr<detail::TaskResult<T>> state) : state_(std::move(state)) {}

  bool IsValid() const { return state_ != nullptr; }
  bool IsDone() const { return state_->IsDone(); }

  /// The value, or throws what the task failed with. Blocks until done, so the main thread may
  /// only ask a task that is.
  T Result() const {
    if (const std::exception_ptr error = state_->Wait()) std::rethrow_exception(error);
    if constexpr (!std::is_void_v<T>) return *state_->value;
  }

  /// Calls back with the finished task in the caller's context, unless the owner has ended.
  void Then(const Lifetime& owner, std::function<void(const Task&)> callback) const {
    state_->Then(owner.Watch(), [task = *this, callback = std::move(callback)] { callback(task); });
  }

  /// Lets the task run on with nobody waiting. A failure is logged as an escaped exception.
  void Detach() const {
    state_->Then({}, [state = state_] { detail::ReportUnlessCanceled(state->Wait()); });
  }

  bool await_ready() const { return IsDone(); }
  template <class Promise>
  bool await_suspend(std::coroutine_handle<Promise> coroutine) const {
    if constexpr (requires { coroutine.promise().owner; }) {
      const auto keep = state_;
      return keep->Suspend(coroutine, coroutine.promise().owner);
    } else {
      coroutine.promise().WaitUntil([state = state_] { return state->IsDone(); });
      return true;
    }
  }
  T await_resume() const { return Result(); }

 private:
  std::shared_ptr<detail::TaskResult<T>> state_;
};

/// The supplying end of a Task. Copies share it; the first result counts and later ones return
/// false. When the last copy goes without a result, the task is cancelled. Any thread.
template <class T = void>
class TaskSource {
 public:
  Task<T> GetTask() const { return Task<T>(shared_->state); }

  template <class... Value>
  bool SetResult(Value&&... value) const {
    const auto state = shared_->state;
    return state->Finish(nullptr, [&] { state->value.emplace(std::forward<Value>(value)...); });
  }
  bool SetException(std::exception_ptr error) const {
    const auto state = shared_->state;
    return state->Finish(std::move(error));
  }

 private:
  struct Shared {
    ~Shared() { state->Abandon(); }
    std::shared_ptr<detail::TaskResult<T>> state = std::make_shared<detail::TaskResult<T>>();
  };

  std::shared_ptr<Shared> shared_ = std::make_shared<Shared>();
};

/// A task that is already done.
Task<> CompletedTask();
template <class T>
Task<T> CompletedTask(T value) {
  const TaskSource<T> source;
  source.SetResult(std::move(value));
  return source.GetTask();
}

/// A task that is done after this many seconds of the engine's unscaled clock. Any thread.
Task<> Delay(float seconds);

namespace detail {

template <class T>
struct TaskPromiseBase {
  TaskPromiseBase() = default;
  template <class First, class... Rest>
  explicit TaskPromiseBase(First& first, Rest&...) {
    if constexpr (std::is_convertible_v<First*, const Lifetime*>) {
      owner = static_cast<const Lifetime&>(first).Watch();
    }
  }

  Task<T> get_return_object() { return source.GetTask(); }
  std::suspend_never initial_suspend() noexcept { return {}; }
  std::suspend_never final_suspend() noexcept { return {}; }
  void unhandled_exception() { source.SetException(std::current_exception()); }

  TaskSource<T> source;
  std::optional<Lifetime::Token> owner;
};

template <class T>
struct TaskPromise : TaskPromiseBase<T> {
  using TaskPromiseBase<T>::TaskPromiseBase;
  void return_value(T value) { this->source.SetResult(std::move(value)); }
};

template <>
struct TaskPromise<void> : TaskPromiseBase<void> {
  using TaskPromiseBase<void>::TaskPromiseBase;
  void return_void() { source.SetResult(); }
};

}  // namespace detail
}  // namespace engine
