/*
 * Serves the app's identifier and its legal addresses from what OnInitialize stored, choosing
 * addresses by the device's language.
 */
#pragma once

#include <memory>

#include "sdk_core/metadata/application_metadata_config_node.h"
#include "sdk_core/metadata/i_application_metadata_service.h"

namespace Halvex::Metadata {

class ApplicationMetadataService : public CoreService, public IApplicationMetadataService {
 public:
  static constexpr char MobileViewUrlSuffix[] = "?layout=mobile";

  // Returns a reference to the member, which is empty until OnInitialize has run.
  const std::string& StoreApplicationIdentifier() const override {
    return engineApplicationIdentifier_;
  }
  std::string GetPrivacyPolicyUrl(bool shouldGetMobileView = false) const override;
  std::string GetTermsOfServiceUrl(bool shouldGetMobileView = false) const override;

 private:
  void OnInitialize() override;
  void OnDeinitialize() override {}

  LocalizedPrivacyPolicyUrls UrlsForDeviceLanguage() const;

  // Null until OnInitialize sets it; UrlsForDeviceLanguage checks for that before reading.
  std::shared_ptr<ApplicationMetadataConfigNode> configNode_;
  std::string engineApplicationIdentifier_;
};

}  // namespace Halvex::Metadata
