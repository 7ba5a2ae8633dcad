#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/lifetime.h"
#include "monetisation/crosspromo/api/waterfalls_source.h"
#include "monetisation/crosspromo/nubo/nubo_config_node.h"
#include "monetisation/crosspromo/nubo/payloads.h"
#include "monetisation/crosspromo/nubo/requests.h"
#include "monetisation/crosspromo/nubo/responses.h"
#include "sdk_core/privacy/consent/consent_types.h"

namespace Halvex::CrossPromo::Nubo {

/// Asks the publisher's server for the queues, once a start, as soon as the consent to use the
/// advertising identifier is decided either way. Every failure ends in the log.
class NuboWaterfallSource final : public IWaterfallsSource, public engine::Lifetime {
 public:
  void Initialize(ControllerLookup getAdController) override;
  /// Consent changes and answers that still arrive are ignored.
  void Deinitialize() override;
  /// Done at once, with an empty signature.
  engine::Task<std::shared_ptr<IAdSignature>> GetSkAdNetworkSignatureAsync(
      const std::string& promotedAppId, AdUnit adUnit, std::uint16_t fidelityType) override;

 private:
  void ProcessConsentStatus(Privacy::ConsentStatus status);
  void OnConsentStatusChanged(Privacy::ConsentType type, Privacy::ConsentStatus status);
  engine::Task<> GetIdfaAndRequestAds();
  void QueryServiceForAds();
  engine::Task<> QueryForAdUnitsQueue(QueuePayload payload);

  engine::Task<> ProcessQueueResponse(std::string text);
  void ProcessBannersResponse(const std::vector<BannerQueueResponseElement>& elements);
  void ProcessEmbeddedSquaresResponse(
      const std::vector<EmbeddedSquareQueueResponseElement>& elements);
  void ProcessInterstitialsResponse(const std::vector<InterstitialQueueResponseElement>& elements);
  void ProcessRewardedResponse(const std::vector<RewardedQueueResponseElement>& elements);
  /// `what` names the unit's ads in the log.
  void Deliver(AdUnit adUnit, std::string_view what, std::vector<WaterfallEntry> entries);

  ControllerLookup getAdController_;
  std::shared_ptr<NuboConfigNode> configNode_;
  std::string idfa_ = kZeroIdentifier;
  std::string appId_;
};

}  // namespace Halvex::CrossPromo::Nubo
