#pragma once

#include <functional>
#include <stop_token>

namespace engine {

/// A pool of threads for work that blocks: transfers, file writes. It grows with the demand, so a
/// stalled job holds up no other.
class Workers {
 public:
  /// Runs the job on a worker; what it throws is logged. At shutdown every job's token is stopped,
  /// and all jobs, waiting ones included, are run to their end. Later ones are dropped. Any thread.
  static void Run(std::function<void(std::stop_token shutdown)> job);
  /// True while no job is running or waiting. Any thread.
  static bool AreIdle();
};

}  // namespace engine
