/*
 * Queues jobs under one mutex and runs them on threads that are added as the queue outgrows the
 * idle ones. Add wakes a worker, NextJob hands it the oldest job, and Work runs that with the
 * shared stop token. Stop closes the queue, then joins the threads, which first work off what is
 * still queued.
 */
#include "engine/core/workers.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/app.h"
#include "engine/core/app_state.h"
#include "engine/core/debug.h"

namespace engine {
namespace {

constexpr size_t kMostThreads = 32;

class Pool : public Lifetime {
 public:
  using Job = std::function<void(std::stop_token)>;

  Pool() { App::Stopping().Add(*this, &Pool::Stop); }
  ~Pool() { Stop(); }

  void Add(Job job) {
    const std::scoped_lock lock(mutex_);
    if (closed_) return;
    jobs_.push_back(std::move(job));
    // A thread that was notified but has not woken yet still counts as idle, so the queue's length
    // is what to compare with: two idle threads cover two queued jobs, and a third job adds a
    // thread.
    if (jobs_.size() > idle_ && threads_.size() < kMostThreads) {
      threads_.emplace_back(&Pool::Work, this);
    }
    changed_.notify_one();
  }

  bool IsIdle() {
    const std::scoped_lock lock(mutex_);
    // A job leaves the queue and its thread leaves the idle count under the same lock, so no job
    // is missed in between. A thread that is still starting counts as busy.
    return jobs_.empty() && idle_ == threads_.size();
  }

 private:
  void Stop() {
    {
      const std::scoped_lock lock(mutex_);
      closed_ = true;
    }
    shutdown_.request_stop();
    changed_.notify_all();
    // Destroying a jthread joins it. The mutex must be free by now, because the workers need it to
    // fetch the remaining jobs.
    threads_.clear();
  }

  Job NextJob() {
    std::unique_lock lock(mutex_);
    ++idle_;
    changed_.wait(lock, [this] { return closed_ || !jobs_.empty(); });
    --idle_;
    // The queue can be empty here only once the pool is closed; the null job then ends the loop in
    // Work.
    if (jobs_.empty()) return nullptr;
    Job job = std::move(jobs_.front());
    jobs_.pop_front();
    return job;
  }

  void Work() {
    while (const Job job = NextJob()) Guarded([&] { job(shutdown_.get_token()); });
  }

  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<Job> jobs_;
  size_t idle_ = 0;
  bool closed_ = false;
  std::stop_source shutdown_;
  std::vector<std::jthread> threads_;
};

}  // namespace

void Workers::Run(std::function<void(std::stop_token)> job) {
  AppState<Pool>().Add(std::move(job));
}

bool Workers::AreIdle() { return AppState<Pool>().IsIdle(); }

}  // namespace engine
