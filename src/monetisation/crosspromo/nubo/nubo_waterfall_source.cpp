#include "monetisation/crosspromo/nubo/nubo_waterfall_source.h"

#include "engine/core/workers.h"
#include "monetisation/crosspromo/config/cross_promo_config_node.h"
#include "monetisation/crosspromo/targets/http_client.h"
#include "monetisation/crosspromo/webview/controllers.h"
#include "sdk_core/metadata/i_application_metadata_service.h"
#include "sdk_core/metadata/system_locale_provider.h"
#include "sdk_core/privacy/advertising_id/i_advertising_id_service.h"
#include "sdk_core/privacy/consent/i_consent_service.h"
#include "sdk_core/runtime/container/core.h"
#include "sdk_core/runtime/logging/log.h"

namespace Halvex::CrossPromo::Nubo {

using namespace engine;
using namespace Privacy;

namespace {

constexpr int kAttempts = 3;
constexpr int kRetrySeconds = 3;
constexpr int kNoContent = 204;
constexpr int kBadRequest = 400;
constexpr float kWidestStandardBanner = 700;

std::vector<std::string> WantedUnits(const NuboConfigNode& node) {
  std::vector<std::string> units;
  if (node.queryForBanners) units.push_back("banner");
  if (node.queryForEmbeddedSquare) units.push_back("video");
  if (node.queryForInterstitials) units.push_back("interstitial");
  if (node.queryForRewarded) units.push_back("rewarded");
  return units;
}

/// Gives the status 0 when no answer arrives.
Task<HttpResponse> AnswerOrNone(Task<HttpResponse> exchange) {
  try {
    co_return co_await exchange;
  } catch (const HttpRequestException&) {
    co_return HttpResponse();
  }
}

struct Parsed {
  std::shared_ptr<QueueResponse> response;
  std::optional<std::string> error;
};

/// On a worker, so that no answer can hold up a frame.
Task<Parsed> Parse(std::string text) {
  const TaskSource<Parsed> source;
  Workers::Run([source, text = std::move(text)](std::stop_token) {
    const std::string_view body = Trim(text);
    Parsed parsed;
    try {
      if (!body.empty() && body != "null") {
        parsed.response = Json::DeserializeFromString<QueueResponse>(body);
      }
    } catch (const std::exception& error) {
      parsed.error = ToText(error);
    }
    source.SetResult(std::move(parsed));
  });
  return source.GetTask();
}

void LogExchangeError(const std::string& error, const std::string& idfa) {
  Log::ErrorFormat("[nubo] Exception during communication with server.\n{0}", Masked(error, idfa));
}

struct Files {
  std::string hostPage;
  std::string creative;
};

Files FullscreenFiles(const InterstitialAssetCollection& assets) {
  return {assets.htmlUrl, assets.videoUrl};
}

template <class Element>
std::vector<WaterfallEntry> ToEntries(const std::vector<Element>& elements, const auto& filesOf) {
  std::vector<WaterfallEntry> entries;
  for (const Element& element : elements) {
    const Files files = filesOf(element.assets);
    entries.push_back({.internalId = element.appId,
                       .targetPlacement = kDefaultPlacement,
                       .hostAssetUrl = files.hostPage,
                       .contentAssetsUrl = {{WaterfallEntry::kCreativeKey, files.creative}},
                       .impressionUrl = element.impressionUrl,
                       .clickUrl = element.clickUrl,
                       .displayName = element.appName,
                       .creationId = files.creative,
                       .mediaType = element.mediaType,
                       .appStoreProductPageId = element.appStoreProductPageId,
                       .alternativeClickUrl = element.alternativeClickUrl});
  }
  return entries;
}

}  // namespace

void NuboWaterfallSource::Initialize(ControllerLookup getAdController) {
  getAdController_ = std::move(getAdController);
  configNode_ = NuboConfigNode::Read();
  const auto metadata = Core::GetService<Metadata::IApplicationMetadataService>();
  appId_ = metadata ? metadata->StoreApplicationIdentifier() : "";
  Log::Info("Initializing NUBO waterfall source");

  if (const auto consent = Core::GetService<IConsentService>()) {
    ProcessConsentStatus(consent->GetConsentStatus(ConsentType::AdvertisingIdentifier));
  } else {
    WarnOfMissingConsentService();
    GetIdfaAndRequestAds().Detach();
  }
}

void NuboWaterfallSource::Deinitialize() {
  RenewLifetime();
  getAdController_ = nullptr;
  configNode_ = nullptr;
}

Task<std::shared_ptr<IAdSignature>> NuboWaterfallSource::GetSkAdNetworkSignatureAsync(
    const std::string&, AdUnit, std::uint16_t) {
  return CompletedTask<std::shared_ptr<IAdSignature>>(std::make_shared<SignResponse>());
}

void NuboWaterfallSource::ProcessConsentStatus(ConsentStatus status) {
  switch (status) {
    case ConsentStatus::Unknown:
      Core::GetService<IConsentService>()->ConsentStatusChanged().Add(
          *this, &NuboWaterfallSource::OnConsentStatusChanged);
      return;
    case ConsentStatus::Granted:
      return GetIdfaAndRequestAds().Detach();
    case ConsentStatus::Denied:
      idfa_ = kZeroIdentifier;
      return QueryServiceForAds();
  }
  throw ArgumentOutOfRangeException("status");
}

void NuboWaterfallSource::OnConsentStatusChanged(ConsentType type, ConsentStatus status) {
  if (type != ConsentType::AdvertisingIdentifier) return;
  Core::GetService<IConsentService>()->ConsentStatusChanged().Remove(*this);
  ProcessConsentStatus(status);
}

Task<> NuboWaterfallSource::GetIdfaAndRequestAds() {
  if (!Core::GetService<AdvertisingId::IAdvertisingIdService>()) {
    Log::Warning(
        "[nubo] Advertisements service is not available in the project, and the advertising "
        "identifier can't be fetched");
  }
  const auto fetch = FetchAdvertisingIdentifier();
  const std::optional<std::string> idfa = co_await fetch;
  if (!idfa) co_return;
  idfa_ = *idfa;
  try {
    QueryServiceForAds();
  } catch (const std::exception& error) {
    LogIdentifierError(error);
  }
}

void NuboWaterfallSource::QueryServiceForAds() {
  if (appId_.empty()) {
    return Log::Warning(
        "[nubo] App Id is not set in Nubo Config Node. Won't query service for ads.");
  }
  using Locale = Metadata::SystemLocaleProvider;
  const QueuePayload payload{.idfa = idfa_,
                             .appId = appId_,
                             .regionCode = Locale::RegionInfo().TwoLetterISORegionName,
                             .deviceLanguage = Locale::CultureInfo().TwoLetterISOLanguageName,
                             .adUnits = WantedUnits(*configNode_)};
  if (payload.adUnits.empty()) {
    return Log::Warning(
        "[nubo] There's no ad unit for which 'Use' is marked as 'true' in the Nubo Config Node. "
        "Won't query service for ads.");
  }
  QueryForAdUnitsQueue(payload).Detach();
}

Task<> NuboWaterfallSource::QueryForAdUnitsQueue(QueuePayload payload) {
  try {
    const std::string url = configNode_->Endpoint("api/queue");
    const JsonHttpContent content(payload);
    for (int attempt = 1; attempt <= kAttempts; ++attempt) {
      Log::InfoFormat("Querying {0} on attempt {1} of {2}", url, attempt, kAttempts);
      const auto exchange = AnswerOrNone(Post(url, content));
      const HttpResponse response = co_await exchange;
      if (response.status == kBadRequest) {
        Log::ErrorFormat(
            "[nubo] Bad Request. No retry attempts will be made.\nRequest sent:{0}\nResponse "
            "received:{1}",
            Masked(content.Body(), payload.idfa), Masked(response.body, payload.idfa));
        co_return;
      }
      if (response.status == kNoContent) {
        Log::Info("[nubo] queue request was successful, but no content is available for this app.");
        co_return;
      }
      if (response.IsSuccess()) {
        const auto processing = ProcessQueueResponse(response.body);
        co_return co_await processing;
      }
      Log::WarningFormat(
          "[nubo] Could not fetch data from server on attempt {0} of {1}. Http return code: {2}. "
          "Waiting {3} seconds to retry.",
          attempt, kAttempts, StatusName(response.status), kRetrySeconds);
      if (attempt < kAttempts) co_await Delay(kRetrySeconds);
    }
    Log::ErrorFormat("[nubo] Could not fetch queue data after {0} failed attempts.", kAttempts);
  } catch (const TaskCanceled&) {
    // The app is quitting.
  } catch (const std::exception& error) {
    LogExchangeError(ToText(error), payload.idfa);
  }
}

Task<> NuboWaterfallSource::ProcessQueueResponse(std::string text) {
  const auto parsing = Parse(std::move(text));
  const Parsed parsed = co_await parsing;
  if (parsed.error) co_return LogExchangeError(*parsed.error, idfa_);
  const QueueResponse* response = parsed.response.get();
  if (!response) {
    Log::Warning("[nubo] Queue response was successful, but the response body is null!");
    co_return;
  }
  if (response->appId != appId_) {
    Log::WarningFormat(
        "[nubo] Queue response has a different app id than queried!. Queried: `{0}` Got: `{1}`",
        appId_, response->appId);
  }
  const QueueAdUnits& units = response->queueAdUnits;
  if (configNode_->queryForBanners) ProcessBannersResponse(units.banners);
  if (configNode_->queryForEmbeddedSquare) ProcessEmbeddedSquaresResponse(units.embeddedSquares);
  if (configNode_->queryForInterstitials) ProcessInterstitialsResponse(units.interstitials);
  if (configNode_->queryForRewarded) ProcessRewardedResponse(units.rewarded);
}

void NuboWaterfallSource::ProcessBannersResponse(
    const std::vector<BannerQueueResponseElement>& elements) {
  const bool isWide = BannerController::GetSupportedBannerSize().x > kWidestStandardBanner;
  const auto filesOf = [&](const BannerAssetCollection& assets) {
    return Files{configNode_->bannerHtmlContainer,
                 isWide ? assets.ipadBannerUrl : assets.standardBannerUrl};
  };
  Deliver(AdUnit::Banner, "banners", ToEntries(elements, filesOf));
}

void NuboWaterfallSource::ProcessEmbeddedSquaresResponse(
    const std::vector<EmbeddedSquareQueueResponseElement>& elements) {
  const auto filesOf = [](const auto& assets) { return Files{.creative = assets.videoUrl}; };
  Deliver(AdUnit::EmbeddedSquare, "embedded squares", ToEntries(elements, filesOf));
}

void NuboWaterfallSource::ProcessInterstitialsResponse(
    const std::vector<InterstitialQueueResponseElement>& elements) {
  Deliver(AdUnit::Interstitial, "interstitials", ToEntries(elements, FullscreenFiles));
}

void NuboWaterfallSource::ProcessRewardedResponse(
    const std::vector<RewardedQueueResponseElement>& elements) {
  Deliver(AdUnit::Rewarded, "rewarded", ToEntries(elements, FullscreenFiles));
}

void NuboWaterfallSource::Deliver(AdUnit adUnit, std::string_view what,
                                  std::vector<WaterfallEntry> entries) {
  if (entries.empty()) {
    return Log::WarningFormat("[nubo] Response for {0} was successful, but the queue is empty!",
                              what);
  }
  IAdUnitController* controller = getAdController_ ? getAdController_(adUnit) : nullptr;
  if (!controller) {
    return Log::Error("[nubo] Could not communicate with Ad Controller to set waterfalls data");
  }
  // An app that can't be shown would be fetched in place of one that can, and stop the queue.
  const bool needsPage = adUnit != AdUnit::EmbeddedSquare;
  const size_t skipped = std::erase_if(entries, [needsPage](const WaterfallEntry& entry) {
    return entry.creationId.empty() || (needsPage && entry.hostAssetUrl.empty());
  });
  if (skipped > 0) {
    Log::WarningFormat("[nubo] Response for {0} has elements without assets. Skipped: {1}", what,
                       skipped);
  }
  controller->SetWaterfallsData(entries);
}

}  // namespace Halvex::CrossPromo::Nubo
