/*
 * Makes the privacy interfaces and classes known to the reflection layer, each under a full-name
 * string and with its base types. The configuration refers to consent views and storages by full
 * name, so these strings are part of its format: changing one breaks the configurations that use
 * it. Registration has to come before the consent service initialises, because the names are
 * resolved then.
 */
#include "sdk_core/privacy/register_types.h"

#include "sdk_core/metadata/i_application_metadata_service.h"
#include "sdk_core/privacy/advertisements/advertisements_service.h"
#include "sdk_core/privacy/advertising_id/android_advertising_id_service.h"
#include "sdk_core/privacy/consent_service.h"
#include "sdk_core/privacy/storage/data_service_consent_status_data.h"
#include "sdk_core/privacy/views/advertising_identifier_consent_view.h"
#include "sdk_core/privacy/views/privacy_policy_view.h"
#include "sdk_core/runtime/services/optional_services.h"
#include "sdk_core/runtime/services/service_attributes.h"
#include "sdk_core/runtime/types/reflection_utility.h"

namespace Halvex::Privacy {
namespace {

using Types = ReflectionUtility;

void RegisterAdvertisingId() {
  using namespace AdvertisingId;
  Types::RegisterInterface<IAdvertisingIdService, ICoreService>(
      "Halvex.AdvertisingId.IAdvertisingIdService")
      .With(ServiceIdentifyingTypeAttribute{});
  Types::Register<AdvertisingIdService, CoreService, IAdvertisingIdService>(
      "Halvex.AdvertisingId.AdvertisingIdService");
  // Registered on top of AdvertisingIdService, so it reaches IAdvertisingIdService through that
  // base and doesn't list the interface again.
  Types::Register<AndroidAdvertisingIdService, AdvertisingIdService>(
      "Halvex.AdvertisingId.AndroidAdvertisingIdService");
}

void RegisterAdvertisements() {
  using namespace Advertisements;
  Types::RegisterInterface<IAdvertisementsService, ICoreService>(
      "Halvex.Advertisements.IAdvertisementsService")
      .With(ServiceIdentifyingTypeAttribute{});
  Types::Register<AdvertisementsService, CoreService, IAdvertisementsService>(
      "Halvex.Advertisements.AdvertisementsService");
  Types::Register<AndroidAdvertisingIdentifierStatusProvider, AdvertisingIdentifierStatusProvider>(
      "Halvex.Advertisements.AndroidAdvertisingIdentifierStatusProvider");
}

void RegisterConsent() {
  Types::RegisterInterface<IConsentService, ICoreService>("Halvex.Privacy.IConsentService")
      .With(ServiceIdentifyingTypeAttribute{});
  // Initialisation at once makes the configured storage and starts the automatic ask.
  // DataServiceConsentStatusData already looks for the data service in its constructor, so that
  // service has to come first.
  Types::Register<ConsentService, CoreService, IConsentService>("Halvex.Privacy.ConsentService")
      .With(InitializeAfterServicesAttribute{{typeid(Metadata::IApplicationMetadataService),
                                              typeid(Data::IDataService),
                                              typeid(Localization::ILocalizationService)}});
  // IConsentView must be listed as the base, since views are created from a configured name
  // through that interface.
  Types::Register<PrivacyPolicyView, IConsentView>("Halvex.Privacy.PrivacyPolicyView");
  Types::Register<AdvertisingIdentifierConsentView, IConsentView>(
      "Halvex.Privacy.AdvertisingIdentifierConsentView");
  // Both storages list IConsentStatusData, which WhyConsentCanNotSettle tests for before it
  // accepts a configured storage name.
  Types::Register<PlayerPrefsConsentStatusData, IConsentStatusData>(
      "Halvex.Privacy.PlayerPrefsConsentStatusData");
  Types::Register<DataServiceConsentStatusData, IConsentStatusData>(
      "Halvex.Privacy.DataServiceConsentStatusData");
}

}  // namespace

void RegisterTypes() {
  RegisterAdvertisingId();
  RegisterAdvertisements();
  RegisterConsent();
}

}  // namespace Halvex::Privacy
