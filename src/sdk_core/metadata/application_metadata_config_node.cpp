/*
 * Binds the fields of the metadata node and of its per-language entries to their names in the
 * config tree, and moves a stored node on from a superseded report endpoint.
 */
#include "sdk_core/metadata/application_metadata_config_node.h"

namespace Halvex::Metadata {

void LocalizedPrivacyPolicyUrls::ListFields(FieldList& fields) {
  fields.Add("isoLanguageCode", isoLanguageCode);
  fields.Add("privacyPolicyUrl", privacyPolicyUrl);
  fields.Add("termsOfServiceUrl", termsOfServiceUrl);
}

void ApplicationMetadataConfigNode::ListFields(FieldList& fields) {
  fields.Add("companyIndex", companyIndex);
  fields.Add("termsOfServiceUrl", termsOfServiceUrl);
  fields.Add("privacyPolicyUrl", privacyPolicyUrl);
  fields.Add("localizedUrls", localizedUrls);
  fields.Add("advertisingAttributionReportEndpoint", advertisingAttributionReportEndpoint);
  fields.Add("appStoreId", appStoreId);
  ConfigNode::ListFields(fields);
}

bool ApplicationMetadataConfigNode::UpgradeVersion() {
  // Only an exact match is replaced, so any other endpoint a config names is kept. A second call
  // returns false, as the value has changed by then.
  if (advertisingAttributionReportEndpoint != kFormerAttributionReportEndpoint) return false;
  advertisingAttributionReportEndpoint = kAttributionReportEndpoint;
  return true;
}

}  // namespace Halvex::Metadata
