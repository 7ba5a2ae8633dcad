/*
 * Settles a task once and tells whoever waits for it. Finish and Abandon both go through Settle,
 * which records the outcome under the mutex and then serves the waiters outside it. Then and
 * Suspend add a waiter, or find the task done already. Waiters that registered on the main thread
 * are called there, others on the thread that settles. Coroutines suspended on the main thread are
 * also listed in the app's state, where DropSuspendedTasks can reach them.
 */
#include "engine/core/task.h"

#include <utility>

#include "engine/core/app_state.h"
#include "engine/core/debug.h"
#include "engine/core/main_thread.h"

namespace engine {
namespace detail {
namespace {

/// Owns a waiting coroutine, and destroys it if nobody resumes it.
class Suspended {
 public:
  explicit Suspended(std::coroutine_handle<> coroutine) : coroutine_(coroutine) {}
  ~Suspended() { Drop(); }

  void Resume() {
    // The exchange gives the handle to one caller only, so the coroutine is either resumed or
    // destroyed, and once. It also leaves null behind in case resuming releases this object.
    if (const auto coroutine = coroutine_.exchange(nullptr)) coroutine.resume();
  }
  void Drop() {
    if (const auto coroutine = coroutine_.exchange(nullptr)) coroutine.destroy();
  }

 private:
  std::atomic<std::coroutine_handle<>> coroutine_;
};

/// A coroutine that holds the source it waits for keeps itself alive; shutdown finds it here.
struct WaitingOnMainThread {
  std::vector<std::weak_ptr<Suspended>> coroutines;
};

Action TiedTo(std::optional<Lifetime::Token> owner, Action callback) {
  if (!owner) return callback;
  return [token = std::move(*owner), callback = std::move(callback)] {
    if (const Lifetime::Pin pin{token}) callback();
  };
}

}  // namespace

bool TaskState::IsDone() const {
  const std::scoped_lock lock(mutex_);
  return done_;
}

// Blocks the calling thread, so the task must not need that thread in order to finish.
std::exception_ptr TaskState::Wait() const {
  std::unique_lock lock(mutex_);
  finished_.wait(lock, [this] { return done_; });
  return error_;
}

bool TaskState::Finish(std::exception_ptr error, const Action& store) {
  return Settle(std::move(error), store, false);
}

void TaskState::Abandon() {
  // A source goes inside somebody's destructor, which is no place to resume a waiter.
  if (!IsDone()) Settle(std::make_exception_ptr(TaskCanceled()), nullptr, true);
}

bool TaskState::Settle(std::exception_ptr error, const Action& store, bool deferred) {
  std::vector<Waiter> waiters;
  {
    const std::scoped_lock lock(mutex_);
    if (done_) return false;
    // Stored before the task counts as done and under the same lock, so whoever sees it done finds
    // the result in place.
    if (store) store();
    error_ = std::move(error);
    done_ = true;
    // Taken out so that they run unlocked: a callback may query this same task, which locks the
    // mutex again.
    waiters.swap(waiters_);
    finished_.notify_all();
  }
  for (Waiter& waiter : waiters) {
    if (waiter.onMainThread && (deferred || !MainThread::IsCurrent())) {
      MainThread::Post(std::move(waiter.callback));
    } else {
      Guarded(waiter.callback);
    }
  }
  return true;
}

void TaskState::Then(std::optional<Lifetime::Token> owner, Action callback) {
  Waiter waiter{MainThread::IsCurrent(), TiedTo(std::move(owner), std::move(callback))};
  std::unique_lock lock(mutex_);
  if (!done_) return waiters_.push_back(std::move(waiter));
  // Already done, so the callback runs at once on the calling thread, after the unlock because it
  // may use the task.
  lock.unlock();
  waiter.callback();
}

bool TaskState::Suspend(std::coroutine_handle<> coroutine, std::optional<Lifetime::Token> owner) {
  const bool onMainThread = MainThread::IsCurrent();
  auto* waiting = onMainThread ? &AppState<WaitingOnMainThread>().coroutines : nullptr;
  const std::scoped_lock lock(mutex_);
  // Nothing has taken the coroutine yet, so it stays with the caller.
  if (done_) return false;
  auto suspended = std::make_shared<Suspended>(coroutine);
  if (waiting) {
    // Clears out finished entries at each new one, which keeps the list from growing without end.
    std::erase_if(*waiting, [](const auto& entry) { return entry.expired(); });
    waiting->push_back(suspended);
  }
  // This callback holds the lasting reference. If it is released without having run, as when the
  // owner has ended, the coroutine is destroyed with it.
  Action resume = [suspended = std::move(suspended)] { suspended->Resume(); };
  waiters_.push_back({onMainThread, TiedTo(std::move(owner), std::move(resume))});
  return true;
}

void ReportUnlessCanceled(std::exception_ptr error) {
  try {
    if (error) std::rethrow_exception(error);
  } catch (const TaskCanceled&) {
    // Whoever cancelled it knows.
  } catch (...) {
    Debug::LogCurrentException();
  }
}

void DropSuspendedTasks() {
  // The list is taken out first, since destroying a coroutine runs destructors that may change it.
  for (const auto& entry : std::exchange(AppState<WaitingOnMainThread>().coroutines, {})) {
    // The locked pointer keeps the entry alive while its coroutine, which may hold the source that
    // leads back to it, is destroyed.
    if (const auto suspended = entry.lock()) suspended->Drop();
  }
}

}  // namespace detail

Task<> CompletedTask() { co_return; }

Task<> Delay(float seconds) {
  const TaskSource<> source;
  // The action has its own copy of the source, which outlives the local one.
  MainThread::PostAfter(seconds, [source] { source.SetResult(); });
  return source.GetTask();
}

}  // namespace engine
