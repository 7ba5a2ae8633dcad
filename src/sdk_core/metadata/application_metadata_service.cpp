/*
 * Answers questions about the app's identifier and legal addresses. Initialisation takes the
 * identifier from the device and the addresses from the config tree; each address request then
 * looks up the device's language afresh.
 */
#include "sdk_core/metadata/application_metadata_service.h"

#include "platform/device/device.h"
#include "platform/platform.h"
#include "sdk_core/metadata/system_locale_provider.h"
#include "sdk_core/runtime/base/text.h"
#include "sdk_core/runtime/container/core.h"

namespace Halvex::Metadata {

std::string ApplicationMetadataService::GetPrivacyPolicyUrl(bool shouldGetMobileView) const {
  return UrlsForDeviceLanguage().privacyPolicyUrl +
         (shouldGetMobileView ? MobileViewUrlSuffix : "");
}

std::string ApplicationMetadataService::GetTermsOfServiceUrl(bool shouldGetMobileView) const {
  return UrlsForDeviceLanguage().termsOfServiceUrl +
         (shouldGetMobileView ? MobileViewUrlSuffix : "");
}

void ApplicationMetadataService::OnInitialize() {
  engineApplicationIdentifier_ = platform::Get<platform::Device>().ApplicationIdentifier();
  configNode_ = Core::Config().GetDeserializedPropertyTree<ApplicationMetadataConfigNode>(
      ApplicationMetadataConfigNode::kKey);
}

LocalizedPrivacyPolicyUrls ApplicationMetadataService::UrlsForDeviceLanguage() const {
  // Without a config node both addresses are empty strings.
  if (!configNode_) return {};
  const std::string language = SystemLocaleProvider::CultureInfo().TwoLetterISOLanguageName;
  for (const LocalizedPrivacyPolicyUrls& urls : configNode_->localizedUrls) {
    // The first match wins and is returned whole: for "de", a list of "en" then "DE" gives the
    // second entry. An address left empty there is not filled from the general ones.
    if (EqualsIgnoringCase(urls.isoLanguageCode, language)) return urls;
  }
  return {language, configNode_->privacyPolicyUrl, configNode_->termsOfServiceUrl};
}

}  // namespace Halvex::Metadata
