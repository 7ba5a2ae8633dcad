#pragma once

#include <deque>
#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "monetisation/facade/tracking/lifetime_revenue.h"
#include "platform/analytics/value_map.h"

namespace Tenvora::Brevio {

/// Adds up what impressions earn, and uploads each to the publisher's server: one at a time, oldest
/// first. A record is kept, across launches too, until the server has taken it.
class AdImpressionTracker final : public engine::Component {
 public:
  /// Picks up where the last launch left off.
  void Initialize();
  /// Does nothing without a record. `revenue` is in US dollars.
  void TrackImpression(const std::optional<platform::ValueMap>& impressionDict,
                       const std::string& adMediation, std::optional<double> revenue);

 private:
  void DeserializeImpressions();
  void StoreImpressions() const;
  void StartSending();
  engine::Routine SendingImpressionData();

  LifetimeRevenue revenue_;
  /// Each is the text of a JSON object.
  std::deque<std::string> impressionList_;
  bool impressionSending_ = false;
  /// Failed uploads since the last good one.
  float failCount_ = 0;
};

}  // namespace Tenvora::Brevio
