/*
 * Runs jobs one at a time on a single thread, in the order they were posted. Callers and the
 * worker share the queue and two flags under one mutex. One condition variable serves both sides:
 * it wakes the worker for a job or a stop, and wakes those who wait for idleness.
 */
#include "desktop/handset/platform_thread.h"

#include "engine/core/debug.h"
#include "engine/core/main_thread.h"

namespace desktop {

PlatformThread::PlatformThread() : thread_([this] { Run(); }) {}

PlatformThread::~PlatformThread() { Stop(); }

void PlatformThread::Post(std::function<void()> job) {
  const std::lock_guard lock(mutex_);
  if (stopped_) return;
  jobs_.push_back(std::move(job));
  changed_.notify_all();
}

void PlatformThread::AnswerOnMainThread(const engine::Lifetime& owner,
                                        std::function<void()> answer) {
  Post([owner = owner.Watch(), answer = std::move(answer)] {
    engine::MainThread::Post([owner, answer] {
      if (owner.IsAlive()) answer();
    });
  });
}

void PlatformThread::WaitUntilIdle() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return !busy_ && jobs_.empty(); });
}

void PlatformThread::Stop() {
  // Outlives the lock below, so the dropped jobs are destroyed with the mutex free. What they
  // captured may then call Post without a deadlock.
  std::deque<std::function<void()>> dropped;
  {
    const std::lock_guard lock(mutex_);
    stopped_ = true;
    dropped.swap(jobs_);
    changed_.notify_all();
  }
  if (thread_.joinable()) thread_.join();
}

void PlatformThread::Run() {
  while (const auto job = NextJob()) engine::Guarded(job);
}

std::function<void()> PlatformThread::NextJob() {
  std::unique_lock lock(mutex_);
  // Asking for the next job is what marks the last one as finished.
  busy_ = false;
  changed_.notify_all();
  changed_.wait(lock, [this] { return stopped_ || !jobs_.empty(); });
  // A stop wins over waiting jobs; the empty function ends the loop in Run.
  if (stopped_) return nullptr;
  busy_ = true;
  auto job = std::move(jobs_.front());
  jobs_.pop_front();
  return job;
}

}  // namespace desktop
