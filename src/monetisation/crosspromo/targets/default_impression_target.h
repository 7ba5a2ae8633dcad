#pragma once

#include "monetisation/crosspromo/api/targets.h"

namespace Halvex::CrossPromo {

/// Calls the ad's own impression address, up to three times.
class DefaultImpressionTarget final : public IImpressionTarget {
 public:
  int Priority() const override { return 0; }
  engine::Task<bool> ExecuteImpression(AdUnit adUnit, DisplayedAdInfo info) override;
};

}  // namespace Halvex::CrossPromo
