/*
 * Drives the attribution SDK and receives its callbacks. Initialize registers this component as
 * the receiver, starts the SDK and sets a timer, so that waiters are released whether conversion
 * data arrives, fails or stays away. A successful callback is parsed, kept and recorded as user
 * properties before ReceivedConversionData is raised. The uninstall token and the additional data
 * depend on other services, and are sent at once or when an event says that they are ready.
 */
#include "monetisation/facade/attribution/apps_flyer_provider.h"

#include "engine/core/debug.h"
#include "engine/storage/prefs.h"
#include "monetisation/facade/common/components.h"
#include "monetisation/facade/common/pref_keys.h"
#include "monetisation/facade/common/versions.h"
#include "platform/ads/ad_mediation.h"
#include "platform/platform.h"
#include "sdk_core/firebase/services/i_firebase_messaging_service.h"
#include "sdk_core/firebase/services/i_firebase_service.h"
#include "sdk_core/runtime/container/core.h"
#include "sdk_core/runtime/logging/log.h"
#include "sdk_core/runtime/types/reflection_utility.h"

namespace Tenvora::Brevio {

using namespace Halvex;
using engine::Debug;

namespace {

constexpr float kConversionTimeoutSeconds = 10;
// Written by both outcomes, so data that comes after a timeout replaces "unknown".
constexpr const char* kAdNetworkProperty = "ad_network";

platform::Attribution& Sdk() { return platform::Get<platform::Attribution>(); }

// Without an analytics service the property is dropped, not queued.
void SetUserProperty(const std::string& name, const std::string& value) {
  if (const auto analytics = Core::GetService<Firebase::IFirebaseService>()) {
    analytics->SetUserPropertyString(name, value);
  }
}

/// None for a field that is absent or null.
std::optional<std::string> TextOf(const platform::ValueMap& data, std::string_view field) {
  const auto found = data.find(field);
  if (found == data.end()) return std::nullopt;
  return std::visit(
      []<class T>(const T& value) -> std::optional<std::string> {
        // Decided at compile time, so ToText needs no overload for the null alternative.
        if constexpr (std::is_same_v<T, std::monostate>) {
          return std::nullopt;
        } else {
          return ToText(value);
        }
      },
      found->second);
}

// A "Non-organic" status with media source "abc" records "abc"; the same status without a source,
// or another status, records "organic". Without a status the network property and the stored
// source stay as they were. The campaign is handled on its own, whatever the status.
void RecordInstallSource(const platform::ValueMap& data) {
  if (const auto status = TextOf(data, "af_status")) {
    const auto mediaSource = status == "Non-organic" ? TextOf(data, "media_source") : std::nullopt;
    const std::string source = mediaSource.value_or("organic");
    SetUserProperty(kAdNetworkProperty, source);
    engine::Prefs::SetString(PrefKeys::kAdSource, source);
  }
  if (const auto campaign = TextOf(data, "campaign")) SetUserProperty("campaign", *campaign);
}

platform::Attribution::Strings AdditionalData() {
  // The lookup by name serves as a yes or no: "IS" if the type is found, "AL" if not.
  const bool usesIronSource = ReflectionUtility::GetType("Tenvora.Brevio.IronSourceProvider");
  return {
      {"bvsdk", Format("{0} {1}", BVSDKVersion::Version, usesIronSource ? "IS" : "AL")},
      {"cp", Format("{0},{1}", BVCoreModules::VersionOf("vellarium_cross_promotion"),
                    BVCoreModules::VersionOf("cross_promo_nubo"))},
      {"ads", std::string(BVCoreModules::VersionOf("advertisements"))},
      {"med", platform::Get<platform::AdMediation>().PluginVersion()},
  };
}

}  // namespace

void AppsFlyerProvider::Initialize(const std::string& /*appId*/, const std::string& devKey) {
  Debug::Log("START APPS FLYER INITIALIZE ");
  Sdk().Initialize(devKey, *this, *this);
  if (const auto analytics = Core::GetService<Firebase::IFirebaseService>()) {
    const std::string instanceId = analytics->AppInstanceId();
    // Set before Start, so the SDK already has the id when it begins; an empty id is not passed
    // on.
    if (!instanceId.empty()) Sdk().SetCustomerUserId(instanceId);
  }
  Sdk().Start();
  Sdk().StartAdRevenue();
  // A timeout takes the same path as a reported failure. If either outcome has come within the ten
  // seconds, the flag is set and the timer does nothing.
  StartRoutine(After(engine::UnscaledSeconds(kConversionTimeoutSeconds), [this] {
    if (!hasConversionData_) onConversionDataFail("timed out");
  }));
  RegisterUninstallToken();
  // Covers a core that was ready before this call; the subscription covers one that gets ready
  // later.
  if (Core::IsInitialized()) SendAdditionalData();
  Core::InitializationSucceeded().Add(*this, &AppsFlyerProvider::SendAdditionalData);
  Debug::Log("END APPS FLYER INITIALIZE ");
}

void AppsFlyerProvider::RegisterUninstallToken() {
  const auto messaging = Core::GetService<Firebase::IFirebaseMessagingService>();
  if (!messaging) return;
  if (const std::string& token = messaging->PushToken(); !token.empty()) {
    SetUninstallToken(token);
  } else {
    // No token yet: it is passed on when the messaging service reports one.
    messaging->TokenReceived().Add(*this, &AppsFlyerProvider::SetUninstallToken);
  }
}

void AppsFlyerProvider::SetUninstallToken(const std::string& token) {
  Sdk().UpdateUninstallToken(token);
}

void AppsFlyerProvider::AttributeAndOpenStore(const std::string& appId, const std::string& campaign,
                                              const platform::Attribution::Strings& parameters) {
  Sdk().AttributeAndOpenStore(appId, campaign, parameters, *this, *this);
}

// Errors are logged and go no further, so a failure to gather versions can't break off Initialize,
// which calls this directly.
void AppsFlyerProvider::SendAdditionalData() {
  try {
    Sdk().SetAdditionalData(AdditionalData());
  } catch (const std::exception& error) {
    Log::ErrorFormat("AppsFlyerProvider :: SendAdditionalData Problem with ");
    // An exception carries no stack trace here; its class says most about where it came from.
    Log::ErrorFormat("Error while sending AppsFlyer Additional Metadata.\n{0}\n{1}", error.what(),
                     ErrorTypeName(error));
  }
}

void AppsFlyerProvider::onConversionDataSuccess(const std::string& text) {
  try {
    conversionData_ = Sdk().ParseCallback(text);
    // A callback that parses to nothing records nothing, but still counts as an answer.
    if (conversionData_) RecordInstallSource(*conversionData_);
  } catch (const std::exception& error) {
    Debug::LogWarning(Format("AppsFlyerProvider :: onConversionDataSuccess :: {0}", error.what()));
  }
  // Outside the try block: a payload that throws must release the waiters too, or an ad start that
  // waits for the data would hang until the timer fires.
  ReleaseWaiters();
}

// Sets only the user property. The source that an earlier run stored in the preferences is left
// alone, and so is conversion data already received.
void AppsFlyerProvider::onConversionDataFail(const std::string& /*error*/) {
  SetUserProperty(kAdNetworkProperty, "unknown");
  ReleaseWaiters();
}

void AppsFlyerProvider::ReleaseWaiters() {
  // Set before the event, so that a handler that asks HasConversionData gets true.
  hasConversionData_ = true;
  ReceivedConversionData.Raise();
}

// This callback and those below only log; no state changes and no event is raised.
void AppsFlyerProvider::onAppOpenAttribution(const std::string& text) {
  Log::InfoFormat("AppsFlyerProvider :: onAppOpenAttribution :: {0}", text);
}

void AppsFlyerProvider::onAppOpenAttributionFailure(const std::string& error) {
  Log::InfoFormat("AppsFlyerProvider :: onAppOpenAttributionFailure :: {0}", error);
}

void AppsFlyerProvider::onInviteLinkGenerated(const std::string& link) {
  Log::InfoFormat("AppsFlyerProvider :: onInviteLinkGenerated :: {0}", link);
}

void AppsFlyerProvider::onInviteLinkGeneratedFailure(const std::string& error) {
  Log::InfoFormat("AppsFlyerProvider :: onInviteLinkGeneratedFailure :: {0}", error);
}

void AppsFlyerProvider::onOpenStoreLinkGenerated(const std::string& link) {
  Log::InfoFormat("AppsFlyerProvider :: onOpenStoreLinkGenerated :: {0}", link);
}

}  // namespace Tenvora::Brevio
