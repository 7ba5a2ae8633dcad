/*
 * Ties the module's classes to the interfaces they serve, each under a fixed string name. The
 * service goes in first, with attributes that name the other services it depends on, followed by
 * the impression, click and waterfall types.
 */
#include "monetisation/crosspromo/register_types.h"

#include "monetisation/crosspromo/cross_promo_service.h"
#include "monetisation/crosspromo/nubo/nubo_impression_target.h"
#include "monetisation/crosspromo/nubo/nubo_waterfall_source.h"
#include "monetisation/crosspromo/targets/click_targets.h"
#include "monetisation/crosspromo/targets/default_impression_target.h"
#include "sdk_core/assets/assets.h"
#include "sdk_core/metadata/i_application_metadata_service.h"
#include "sdk_core/privacy/advertising_id/i_advertising_id_service.h"
#include "sdk_core/privacy/consent/i_consent_service.h"
#include "sdk_core/runtime/services/service_attributes.h"
#include "sdk_core/runtime/types/reflection_utility.h"

namespace Halvex::CrossPromo {

void RegisterTypes() {
  using Types = ReflectionUtility;
  // One class answers for two interfaces here. The assets service is listed as a requirement,
  // while consent, advertising id and metadata appear only under the attribute for the order of
  // initialisation.
  Types::Register<CrossPromoService, ICoreService, ICrossPromoAds>(
      "Halvex.CrossPromo.CrossPromoService")
      .With(RequiredServicesAttribute{{typeid(Assets::IAssetsService)}})
      .With(InitializeAfterServicesAttribute{{typeid(Privacy::IConsentService),
                                              typeid(AdvertisingId::IAdvertisingIdService),
                                              typeid(Metadata::IApplicationMetadataService)}});

  Types::Register<DefaultImpressionTarget, IImpressionTarget>(
      "Halvex.CrossPromo.DefaultImpressionTarget");
  // The two click targets share an interface and differ in priority, 80 for this one and -1000 for
  // the default. Ads with an alternative click address are declined here and handled there.
  Types::Register<RedirectAndOpenStoreClickTarget, IClickTarget>(
      "Halvex.CrossPromo.RedirectAndOpenStoreClickTarget");
  Types::Register<DefaultClickTarget, IClickTarget>("Halvex.CrossPromo.DefaultClickTarget");

  Types::Register<Nubo::NuboWaterfallSource, IWaterfallsSource>(
      "Halvex.CrossPromo.Nubo.NuboWaterfallSource");
  Types::Register<Nubo::NuboImpressionTarget, IImpressionTarget>(
      "Halvex.CrossPromo.Nubo.NuboImpressionTarget");
}

}  // namespace Halvex::CrossPromo
