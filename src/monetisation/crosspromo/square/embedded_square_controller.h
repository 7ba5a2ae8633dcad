/*
 * Serves embedded squares on top of the shared controller base, adding only the ad unit and the
 * making of the ad.
 */
#pragma once

#include "monetisation/crosspromo/queues/ad_unit_controller_base.h"

namespace Halvex::CrossPromo {

class EmbeddedSquareController final : public AdUnitControllerBase {
 public:
  using AdUnitControllerBase::AdUnitControllerBase;

  AdUnit SupportedAdUnit() const override { return AdUnit::EmbeddedSquare; }
  std::shared_ptr<IAd> GetAdForPlacement(const std::string& placement) override;
};

}  // namespace Halvex::CrossPromo
