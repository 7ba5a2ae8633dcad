#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

#include "engine/core/lifetime.h"

namespace desktop {

/// The thread that the stand-ins answer from, as a phone's system does. Safe from any thread.
class PlatformThread {
 public:
  PlatformThread();
  ~PlatformThread();

  /// Runs `job` after those posted before it. An exception that escapes it is reported.
  void Post(std::function<void()> job);
  /// Takes the way of a plugin's answer: through this thread, in order, and on to the main one,
  /// where it runs unless its owner has ended.
  void AnswerOnMainThread(const engine::Lifetime& owner, std::function<void()> answer);
  /// Returns when no job is running or waiting. Not to be called from a job.
  void WaitUntilIdle();
  /// Lets the running job end and joins the thread. Waiting and later jobs are dropped.
  void Stop();

 private:
  void Run();
  std::function<void()> NextJob();

  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<std::function<void()>> jobs_;
  bool busy_ = false;
  bool stopped_ = false;
  std::thread thread_;
};

}  // namespace desktop
