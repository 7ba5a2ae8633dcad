#pragma once

#include <string>

#include "engine/core/lifetime.h"
#include "monetisation/crosspromo/api/targets.h"
#include "monetisation/crosspromo/nubo/payloads.h"
#include "monetisation/crosspromo/nubo/requests.h"
#include "sdk_core/privacy/consent/consent_types.h"

namespace Halvex::CrossPromo::Nubo {

/// Reports to the publisher's server the display of an ad that has no impression address of its
/// own, unless the player has refused analytics. It serves one start of the service.
class NuboImpressionTarget final : public IImpressionTarget, public engine::Lifetime {
 public:
  ~NuboImpressionTarget() override { EndLifetime(); }

  int Priority() const override { return -10; }
  void Initialize() override;
  void Deinitialize() override { EndLifetime(); }
  /// True once the event has been sent, whatever came of that.
  engine::Task<bool> ExecuteImpression(AdUnit adUnit, DisplayedAdInfo info) override;

 private:
  void OnConsentStatusChanged(Privacy::ConsentType type, Privacy::ConsentStatus status);
  engine::Task<> RequestAdvertisingIdentifier();
  engine::Task<bool> Report(AdUnit adUnit, DisplayedAdInfo info);
  engine::Task<> SendRequest(EventPayload payload);

  std::string idfa_ = kZeroIdentifier;
  std::string appId_;
};

}  // namespace Halvex::CrossPromo::Nubo
