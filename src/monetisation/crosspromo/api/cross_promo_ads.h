#pragma once

#include <memory>
#include <string>

#include "monetisation/crosspromo/api/ad.h"
#include "monetisation/crosspromo/api/ad_unit.h"

namespace Halvex::CrossPromo {

/// The face that CrossPromoService turns to those who show its ads. Core finds it by this type.
class ICrossPromoAds {
 public:
  virtual ~ICrossPromoAds() = default;

  /// A new ad for the unit's default placement, or null when none can be served.
  virtual std::shared_ptr<IAd> GetAd(AdUnit adUnit) = 0;
  virtual std::shared_ptr<IAd> GetAd(AdUnit adUnit, const std::string& placement) = 0;

  virtual bool IsAdAvailable(AdUnit adUnit) = 0;
  virtual bool IsAdAvailable(AdUnit adUnit, const std::string& placement) = 0;
};

}  // namespace Halvex::CrossPromo
