#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sdk_core/privacy/consent/i_consent_service.h"
#include "sdk_core/privacy/consent_config_node.h"
#include "sdk_core/privacy/storage/consent_status_controller.h"
#include "sdk_core/runtime/config/config.h"
#include "sdk_core/runtime/types/type.h"

namespace Halvex::Privacy {

/// Once initialised, it asks by itself for every automatic type that is still Unknown. Without its
/// configuration node, every status is Unknown and every ask is an error.
class ConsentService : public CoreService, public IConsentService {
 public:
  engine::Event<ConsentType, ConsentStatus>& ConsentStatusChanged() override {
    return consentStatusChanged_;
  }
  ConsentStatus GetConsentStatus(ConsentType consentType) const override;
  void SetConsentStatus(ConsentType consentType, ConsentStatus status) override;
  engine::Task<ConsentViewResult> AskForConsentAsync(ConsentType consentType) override;
  engine::Task<ConsentViewResult> OpenConsentManagementAsync() override;

  /// Why the consent could never be settled under this configuration, or none: an automatic ask
  /// shows the privacy policy, every type asked so is shown by a view that exists and can show all
  /// of its types, and the answers go to the storage that the shipped configuration keeps them in.
  static std::optional<std::string> WhyConsentCanNotSettle(Config::Config& config);

 private:
  struct ConsentViewInfo {
    const Type* consentViewType = nullptr;
    /// All the types that are configured for the view.
    ConsentType consentType = ConsentType::None;
  };
  using Statuses = std::map<ConsentType, ConsentStatus>;

  void OnInitialize() override;
  void OnDeinitialize() override;

  /// The views of the node's rows by name, each with all the types that it is configured for.
  static std::map<std::string, ConsentViewInfo> ViewsByName(const ConsentConfigNode& node);
  static ConsentType AutomaticTypes(const ConsentConfigNode& node);
  /// Made again when the node goes back to the shipped configuration.
  void CreateViewsInfos();
  /// When the ask fails under a patch, the patch goes, and what is still unanswered is asked again
  /// through the shipped views.
  engine::Task<> AskForConsentAutomatically();
  engine::Task<ConsentViewResult> AskThrough(ConsentViewInfo info, ConsentType asked);
  void ApplyConsentStatusChange(const Statuses& previous, const std::vector<ConsentState>& states);

  Statuses GetConsentStatuses() const;
  std::vector<ConsentState> GetConsentStatuses(ConsentType mask) const;

  std::shared_ptr<ConsentConfigNode> configNode_;
  std::unique_ptr<ConsentStatusController> consentStatusController_;
  /// In the order in which they are shown.
  std::vector<ConsentViewInfo> consentViewsInfo_;
  ConsentType supportedConsentTypes_ = ConsentType::None;
  /// Counts the times that the views were made.
  int viewsGeneration_ = 0;
  const Type* consentConfigurationView_ = nullptr;
  engine::Event<ConsentType, ConsentStatus> consentStatusChanged_;
};

}  // namespace Halvex::Privacy
