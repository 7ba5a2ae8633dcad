/*
 * Lists the popup's settings by name for the configuration system, this node's own fields first
 * and those of the base class after them.
 */
#include "sdk_core/privacy/views/privacy_policy_view_config_node.h"

namespace Halvex::Privacy {

void PrivacyPolicyViewConfigNode::ListFields(FieldList& fields) {
  // Each name repeats its member's spelling. A member added to the class needs a line here as
  // well, or it isn't listed.
  fields.Add("termsOfServiceUrl", termsOfServiceUrl);
  fields.Add("privacyPolicyUrl", privacyPolicyUrl);
  fields.Add("localizedUrls", localizedUrls);
  fields.Add("companyIndex", companyIndex);
  fields.Add("pauseEngineWhenDisplayingPopup", pauseEngineWhenDisplayingPopup);
  fields.Add("useLocalizationModule", useLocalizationModule);
  // Keys and fixed texts are both listed, whichever of them useLocalizationModule selects, so
  // switching that setting drops neither set.
  fields.Add("popupTitleKey", popupTitleKey);
  fields.Add("popupContentKey", popupContentKey);
  fields.Add("privacyPolicyButtonLabelKey", privacyPolicyButtonLabelKey);
  fields.Add("termsOfServiceButtonLabelKey", termsOfServiceButtonLabelKey);
  fields.Add("acknowledgeButtonLabelKey", acknowledgeButtonLabelKey);
  fields.Add("cancelMessageKey", cancelMessageKey);
  fields.Add("popupTitleText", popupTitleText);
  fields.Add("popupContentText", popupContentText);
  fields.Add("privacyPolicyButtonLabelText", privacyPolicyButtonLabelText);
  fields.Add("termsOfServiceButtonLabelText", termsOfServiceButtonLabelText);
  fields.Add("acknowledgeButtonLabelText", acknowledgeButtonLabelText);
  fields.Add("cancelMessageText", cancelMessageText);
  ConfigNode::ListFields(fields);
}

}  // namespace Halvex::Privacy
