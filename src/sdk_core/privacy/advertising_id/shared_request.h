#pragma once

#include <mutex>
#include <optional>
#include <utility>

#include "engine/core/task.h"

namespace Halvex::AdvertisingId {

/// One open question to the platform, shared by all who ask before it is answered. Any thread.
template <class Answer>
class SharedRequest {
 public:
  /// Runs `ask` unless the question is open already. What that throws fails the task, and the next
  /// caller asks afresh.
  engine::Task<Answer> Join(const engine::Action& ask) {
    std::unique_lock lock(mutex_);
    if (pending_) return pending_->GetTask();
    const engine::Task<Answer> task = pending_.emplace().GetTask();
    lock.unlock();
    try {
      ask();
    } catch (...) {
      if (const auto pending = Close()) pending->SetException(std::current_exception());
    }
    return task;
  }

  /// Closes the question first, so that whoever is answered may ask again.
  void Complete(Answer answer) {
    if (const auto pending = Close()) pending->SetResult(std::move(answer));
  }

 private:
  std::optional<engine::TaskSource<Answer>> Close() {
    const std::lock_guard lock(mutex_);
    return std::exchange(pending_, std::nullopt);
  }

  std::mutex mutex_;
  std::optional<engine::TaskSource<Answer>> pending_;
};

}  // namespace Halvex::AdvertisingId
