#pragma once

#include <string>
#include <vector>

#include "sdk_core/metadata/application_metadata_config_node.h"

namespace Halvex::Privacy {

class PrivacyPolicyViewConfigNode : public ConfigNode {
 public:
  static constexpr std::string_view kKey = "core.default_pp_screen";
  static constexpr std::string_view kDefaultName = "Privacy Policy View Config Node";

  std::string_view Key() const override { return kKey; }
  void ListFields(FieldList& fields) override;

  // Kept for stored configurations; the view takes its addresses from the application metadata.
  std::string termsOfServiceUrl;
  std::string privacyPolicyUrl;
  std::vector<Metadata::LocalizedPrivacyPolicyUrls> localizedUrls;
  int companyIndex = 0;

  bool pauseEngineWhenDisplayingPopup = true;
  /// Takes the texts from the SDK's localisation service, by the keys, instead of the fixed ones.
  bool useLocalizationModule = true;

  std::string popupTitleKey = "pp_popup_title";
  std::string popupContentKey = "pp_popup_contents_both";
  std::string privacyPolicyButtonLabelKey = "pp_privacy_policy_button_label";
  std::string termsOfServiceButtonLabelKey = "pp_tos_button_label";
  std::string acknowledgeButtonLabelKey = "pp_ack_button_label";
  std::string cancelMessageKey = "pp_cancel_label";

  std::string popupTitleText = "Important Notice";
  std::string popupContentText =
      "I confirm I have read and accept the Privacy Policy and Terms of Service.";
  std::string privacyPolicyButtonLabelText = "Privacy Policy";
  std::string termsOfServiceButtonLabelText = "Terms of Service";
  std::string acknowledgeButtonLabelText = "Accept & Continue";
  std::string cancelMessageText = "You need to accept the privacy policy first.";
};

}  // namespace Halvex::Privacy
