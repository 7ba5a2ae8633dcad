#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "platform/analytics/attribution.h"

namespace Tenvora::Brevio {

/// Starts the attribution SDK, and turns what it learns about the install into user properties.
class AppsFlyerProvider final : public engine::Component, public platform::AttributionReceiver {
 public:
  /// Conversion data has arrived or was given up. Data that comes late raises it a second time.
  engine::Event<> ReceivedConversionData;

  /// The app id is not needed on this platform.
  void Initialize(const std::string& appId, const std::string& devKey);

  /// True once conversion data has arrived or was given up.
  bool HasConversionData() const { return hasConversionData_; }
  const std::optional<platform::ValueMap>& ConversionData() const { return conversionData_; }

  void SetUninstallToken(const std::string& token);
  void AttributeAndOpenStore(const std::string& appId, const std::string& campaign,
                             const platform::Attribution::Strings& parameters);

  void onConversionDataSuccess(const std::string& text) override;
  void onConversionDataFail(const std::string& error) override;
  void onAppOpenAttribution(const std::string& text) override;
  void onAppOpenAttributionFailure(const std::string& error) override;
  void onInviteLinkGenerated(const std::string& link) override;
  void onInviteLinkGeneratedFailure(const std::string& error) override;
  void onOpenStoreLinkGenerated(const std::string& link) override;

 private:
  void RegisterUninstallToken();
  void SendAdditionalData();
  void ReleaseWaiters();

  bool hasConversionData_ = false;
  std::optional<platform::ValueMap> conversionData_;
};

}  // namespace Tenvora::Brevio
