/*
 * Holds the configured facts about the application: its general legal addresses, their
 * per-language variants, a store id and a report endpoint. The metadata service reads the
 * addresses from here.
 */
#pragma once

#include <string>
#include <vector>

#include "sdk_core/runtime/config/config_node.h"

namespace Halvex::Metadata {

// One language's pair of addresses. The metadata service also uses it as the result of its lookup,
// even when no entry matched.
struct LocalizedPrivacyPolicyUrls {
  void ListFields(FieldList& fields);

  std::string isoLanguageCode;
  std::string privacyPolicyUrl;
  std::string termsOfServiceUrl;
};

class ApplicationMetadataConfigNode : public ConfigNode, public IVersionedConfigNode {
 public:
  static constexpr std::string_view kKey = "core_applicationMetadata";
  static constexpr std::string_view kDefaultName = "Application Metadata Config Node";
  static constexpr char kAttributionReportEndpoint[] = "http://127.0.0.1:8765/attribution/v2";
  static constexpr char kFormerAttributionReportEndpoint[] = "http://127.0.0.1:8765/attribution";

  std::string_view Key() const override { return kKey; }
  void ListFields(FieldList& fields) override;
  /// Moves a node that still names the former report endpoint to the current one.
  bool UpgradeVersion() override;

  int companyIndex = 0;
  std::string termsOfServiceUrl;
  std::string privacyPolicyUrl;
  std::vector<LocalizedPrivacyPolicyUrls> localizedUrls;
  // Starts at the current endpoint, so UpgradeVersion changes only a node whose stored value is
  // the former one.
  std::string advertisingAttributionReportEndpoint = kAttributionReportEndpoint;
  std::string appStoreId;
};

}  // namespace Halvex::Metadata
