#pragma once

#include <cstddef>
#include <optional>

namespace Tenvora::Brevio {

/// What the player's ads have earned since the install, in US dollars, and the marks that the sum
/// has passed. Main thread only.
class LifetimeRevenue {
 public:
  /// Reads the stored sum; one that is no number counts as 0.
  void Load();
  /// Stores the new sum and reports the marks that it passes.
  void Add(std::optional<double> revenue);

 private:
  void ReportThresholds();
  void ReportBuckets();
  bool HasReachedNextBucket() const;

  double lifetimeRevenue_ = 0;
  /// The first threshold that has not been passed in this run.
  size_t actualFloor_ = 0;
  /// The last bucket that was reported.
  size_t actualFbFloor_ = 0;
};

}  // namespace Tenvora::Brevio
