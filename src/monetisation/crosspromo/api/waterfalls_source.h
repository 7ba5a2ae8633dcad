#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/task.h"
#include "monetisation/crosspromo/api/ad_unit.h"
#include "monetisation/crosspromo/api/ad_unit_controller.h"

namespace Halvex::CrossPromo {

/// A server's proof that an ad led to an install.
class IAdSignature {
 public:
  virtual ~IAdSignature() = default;

  virtual const std::string& Signature() const = 0;
  virtual const std::string& Nonce() const = 0;
  virtual std::int64_t Timestamp() const = 0;
  virtual std::uint16_t CampaignId() const = 0;
  virtual const std::string& PromotedAppId() const = 0;
  virtual const std::string& PromotingAppId() const = 0;
};

/// Decides which apps are promoted. The configuration names the class. Main thread only.
class IWaterfallsSource {
 public:
  using ControllerLookup = std::function<IAdUnitController*(AdUnit)>;

  virtual ~IWaterfallsSource() = default;

  /// Returns at once; the controllers are filled whenever the data arrives.
  virtual void Initialize(ControllerLookup getAdController) = 0;
  virtual void Deinitialize() = 0;
  virtual engine::Task<std::shared_ptr<IAdSignature>> GetSkAdNetworkSignatureAsync(
      const std::string& promotedAppId, AdUnit adUnit, std::uint16_t fidelityType) = 0;
};

}  // namespace Halvex::CrossPromo
