#pragma once

#include <string>

#include "engine/scene/component.h"
#include "monetisation/facade/common/ad_type.h"

namespace Tenvora::Brevio {

/// Sends the events of the ad funnel to analytics. Banners are not part of it.
class AnalyticsTracker final : public engine::Component {
 public:
  void TrackDisplay(AdType adType, const std::string& placement);
  void TrackFill(AdType adType);
  /// Reports the failure only if the internet can be reached: otherwise the ads are not to blame.
  void TrackAdFail(AdType adType, const std::string& placement);
  /// Reports, once for an installation, that the device is not a tablet.
  void TrackNoTablet();
};

}  // namespace Tenvora::Brevio
