#include "monetisation/crosspromo/nubo/nubo_impression_target.h"

#include <array>

#include "monetisation/crosspromo/nubo/nubo_config_node.h"
#include "monetisation/crosspromo/targets/http_client.h"
#include "platform/device/device.h"
#include "platform/platform.h"
#include "sdk_core/privacy/consent/i_consent_service.h"
#include "sdk_core/runtime/base/exceptions.h"
#include "sdk_core/runtime/container/core.h"
#include "sdk_core/runtime/logging/log.h"
#include "sdk_core/runtime/threading/thread_utility.h"

namespace Halvex::CrossPromo::Nubo {

using namespace engine;
using namespace Privacy;

namespace {

/// In the order of AdUnit.
constexpr std::array kPlacementNames = {"default", "banner", "interstitial", "rewarded"};

bool IsInRange(ConsentStatus status) {
  return status >= ConsentStatus::Unknown && status <= ConsentStatus::Denied;
}

}  // namespace

void NuboImpressionTarget::Initialize() {
  appId_ = platform::Get<platform::Device>().ApplicationIdentifier();
  const auto consent = Core::GetService<IConsentService>();
  if (!consent) {
    WarnOfMissingConsentService();
    return RequestAdvertisingIdentifier().Detach();
  }
  constexpr ConsentType kType = ConsentType::AdvertisingIdentifier;
  OnConsentStatusChanged(kType, consent->GetConsentStatus(kType));
  consent->ConsentStatusChanged().Add(*this, &NuboImpressionTarget::OnConsentStatusChanged);
}

void NuboImpressionTarget::OnConsentStatusChanged(ConsentType type, ConsentStatus status) {
  if (type != ConsentType::AdvertisingIdentifier) return;
  if (!IsInRange(status)) Exceptions::Throw(ArgumentOutOfRangeException("status"));
  if (status == ConsentStatus::Granted) RequestAdvertisingIdentifier().Detach();
}

Task<> NuboImpressionTarget::RequestAdvertisingIdentifier() {
  const auto fetch = FetchAdvertisingIdentifier();
  const std::optional<std::string> idfa = co_await fetch;
  if (idfa) idfa_ = *idfa;
}

Task<bool> NuboImpressionTarget::ExecuteImpression(AdUnit adUnit, DisplayedAdInfo info) {
  if (!info.impressionTrackingUrl.empty()) return CompletedTask(false);
  // The consents and the configuration belong to the main thread.
  const TaskSource<bool> handled;
  ThreadUtility::ExecuteOnMainThread(*this, [=, this] {
    Report(adUnit, info).Then(*this, [handled](const Task<bool>& report) {
      try {
        handled.SetResult(report.Result());
      } catch (const std::exception&) {
        handled.SetException(std::current_exception());
      }
    });
  });
  return handled.GetTask();
}

Task<bool> NuboImpressionTarget::Report(AdUnit adUnit, DisplayedAdInfo info) {
  EventPayload payload;
  payload.idfa = idfa_;
  if (const auto consent = Core::GetService<IConsentService>()) {
    if (consent->GetConsentStatus(ConsentType::Analytics) == ConsentStatus::Denied) co_return false;
    const ConsentStatus status = consent->GetConsentStatus(ConsentType::AdvertisingIdentifier);
    if (!IsInRange(status)) throw ArgumentOutOfRangeException("status");
    if (status != ConsentStatus::Granted) payload.idfa = kZeroIdentifier;
  }
  payload.appId = appId_;
  payload.eventType = "display";
  payload.adUnitType = kPlacementNames.at(static_cast<size_t>(adUnit));
  payload.promotedAppName = info.promotedAppName;
  payload.promotedAppId = info.promotedAppId;
  payload.promotedAppType = info.promotedMediaType;
  payload.clickTrackingUrl = info.clickTrackingUrl;
  payload.assetUrl = info.creationId;
  const auto sending = SendRequest(payload);
  co_await sending;
  co_return true;
}

Task<> NuboImpressionTarget::SendRequest(EventPayload payload) {
  try {
    const JsonHttpContent content(payload);
    const auto exchange = Post(NuboConfigNode::Read()->Endpoint("api/event"), content);
    const HttpResponse response = co_await exchange;
    if (response.IsSuccess()) co_return;
    Log::ErrorFormat(
        "[nubo] Impression event failed server-side.\nHttp code:{0}\nMessage:\n{1}\nPayload: {2}",
        StatusName(response.status), Masked(response.body, payload.idfa),
        Masked(content.Body(), payload.idfa));
  } catch (const TaskCanceled&) {
    // The app is quitting.
  } catch (const HttpRequestException& error) {
    Log::WarningFormat("[nubo] Failed to send impression event.\nException:{0}\nMessage:\n{1}",
                       "Http", error.what());
  } catch (const std::exception& error) {
    Log::ErrorFormat("[nubo] Impression event failed client-side.\nException:{0}\nMessage:\n{1}",
                     ErrorTypeName(error), error.what());
  }
}

}  // namespace Halvex::CrossPromo::Nubo
