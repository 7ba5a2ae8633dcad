#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/core/lifetime.h"
#include "platform/analytics/value_map.h"

namespace platform {

/// A component that takes the attribution SDK's answers, on the main thread.
class AttributionReceiver {
 public:
  virtual void onConversionDataSuccess(const std::string& text) = 0;
  virtual void onConversionDataFail(const std::string& error) = 0;
  virtual void onAppOpenAttribution(const std::string& text) = 0;
  virtual void onAppOpenAttributionFailure(const std::string& error) = 0;
  virtual void onInviteLinkGenerated(const std::string& link) = 0;
  virtual void onInviteLinkGeneratedFailure(const std::string& error) = 0;
  virtual void onOpenStoreLinkGenerated(const std::string& link) = 0;

 protected:
  ~AttributionReceiver() = default;
};

/// What one ad impression earned.
struct AdRevenue {
  std::string monetizationNetwork;
  /// The attribution SDK's own code for the network that mediated the ad.
  int mediationNetwork = 0;
  double revenue = 0;
  std::string currency;
  std::map<std::string, std::string> parameters;
};

/// The install-attribution SDK. Main thread only, unless said otherwise.
class Attribution {
 public:
  using Strings = std::map<std::string, std::string>;

  virtual ~Attribution() = default;

  /// The receiver is called for as long as its owner lasts.
  virtual void Initialize(const std::string& developerKey, const engine::Lifetime& owner,
                          AttributionReceiver& receiver) = 0;
  virtual void SetCustomerUserId(const std::string& id) = 0;
  /// Reports the launch; the conversion data follows.
  virtual void Start() = 0;
  virtual void StartAdRevenue() = 0;

  /// The SDK's own identifier of this installation.
  virtual std::string DeviceId() const = 0;
  /// The record in a callback's text; none for a null record. Throws when the text is malformed.
  virtual std::optional<ValueMap> ParseCallback(const std::string& text) const = 0;

  virtual void UpdateUninstallToken(const std::string& token) = 0;
  virtual void SetAdditionalData(const Strings& data) = 0;
  /// An in-app event without values.
  virtual void SendEvent(const std::string& name) = 0;
  /// Any thread.
  virtual void LogAdRevenue(const AdRevenue& revenue) = 0;
  virtual void AttributeAndOpenStore(const std::string& appId, const std::string& campaign,
                                     const Strings& parameters, const engine::Lifetime& owner,
                                     AttributionReceiver& receiver) = 0;
};

}  // namespace platform
