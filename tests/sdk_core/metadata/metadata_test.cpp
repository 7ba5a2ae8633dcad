/*
 * Checks how the phone's locale selects the culture, the region and the legal addresses. The
 * locale must be set before Load(), which initialises SystemLocaleProvider; the address settings
 * go in between Load() and InitializeCore().
 */
#include "sdk_core/metadata/application_metadata_service.h"
#include "sdk_core/metadata/system_locale_provider.h"
#include "sdk_core/phone_sdk_test.h"

namespace Halvex::Metadata {
namespace {

using MetadataTest = PhoneSdkTest;

TEST_F(MetadataTest, TheLocaleChoosesCultureRegionAndAddresses) {
  const struct {
    platform::DeviceLocale locale;
    const char *culture, *region, *policy, *terms;
  } cases[] = {
      {{"de", "AT"}, "de-AT", "AT", "pp-de", "tos-de"},
      {{"fr", "FR"}, "fr-FR", "FR", "pp", "tos"},
      {{"de", ""}, "de", "DE", "pp-de", "tos-de"},
      {{"de", "QQ"}, "de", "DE", "pp-de", "tos-de"},
      {{"qq", "BR"}, "", "BR", "pp", "tos"},
  };
  for (const auto& expected : cases) {
    SCOPED_TRACE(expected.locale.language + "-" + expected.locale.country);
    device.locale = expected.locale;
    Load();
    // "DE" must match the language "de" regardless of case. French has no entry and gets the
    // general addresses, not the English ones.
    Configure("core_applicationMetadata", R"({"privacyPolicyUrl": "pp", "termsOfServiceUrl": "tos",
      "localizedUrls": [
        {"isoLanguageCode": "en", "privacyPolicyUrl": "pp-en", "termsOfServiceUrl": "tos-en"},
        {"isoLanguageCode": "DE", "privacyPolicyUrl": "pp-de", "termsOfServiceUrl": "tos-de"}]})");
    InitializeCore();

    EXPECT_EQ(SystemLocaleProvider::CultureInfo().Name, expected.culture);
    EXPECT_EQ(SystemLocaleProvider::RegionInfo().TwoLetterISORegionName, expected.region);
    const auto& metadata = Get<IApplicationMetadataService>();
    EXPECT_EQ(metadata.GetPrivacyPolicyUrl(), expected.policy);
    EXPECT_EQ(metadata.GetTermsOfServiceUrl(true), expected.terms + std::string("?layout=mobile"));
  }
}

TEST_F(MetadataTest, AFailingJavaLocaleFallsBackOnThePlatformsOwn) {
  device.locale = {"it", "CH"};
  Load();
  phone->Java().Define("java.util.Locale");
  // Load() has already read the locale, so it must be read again now that java.util.Locale has
  // been redefined.
  SystemLocaleProvider::Initialize();
  EXPECT_EQ(SystemLocaleProvider::CultureInfo().Name, "it-CH");
}

}  // namespace
}  // namespace Halvex::Metadata
