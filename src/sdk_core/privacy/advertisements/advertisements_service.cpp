/*
 * Passes requests for the advertising identifier to a provider found through reflection. The
 * constructor is the one place that sets the provider, so a failure there lasts for the life of
 * the service and each later request logs an error.
 */
#include "sdk_core/privacy/advertisements/advertisements_service.h"

#include "sdk_core/runtime/logging/log.h"
#include "sdk_core/runtime/types/reflection_utility.h"

namespace Halvex::Advertisements {

AdvertisementsService::AdvertisementsService() {
  using Provider = AdvertisingIdentifierStatusProvider;
  const auto types = ReflectionUtility::GetInheritingTypes(typeid(Provider));
  if (types.empty()) {
    Log::Error("Unable to create AdvertisingIdentifierStatusProvider. Implementation not found.");
    return;
  }
  // Null if the instance could not be made or is not a Provider; the request method checks for
  // this.
  provider_ = ReflectionUtility::CreateInstance(types.front()).As<Provider>();
  if (!provider_) {
    Log::ErrorFormat(
        "Failed to create AdvertisingIdentifierStatusProvider. Could not create instance of type "
        "{0}.",
        *types.front());
  }
}

engine::Task<StatusPtr> AdvertisementsService::GetAdvertisingIdentifierStatusAsync() {
  if (provider_) return provider_->GetAdvertisingIdentifierStatus();
  Log::Error(
      "Cannot perform GetAdvertisingIdentifierStatusAsync. Advertising identifier status provider "
      "does not exist.");
  // The task is already complete, so a caller that awaits it goes on with a null status rather
  // than waiting forever.
  return engine::CompletedTask(StatusPtr());
}

}  // namespace Halvex::Advertisements
