#pragma once

#include "sdk_core/privacy/advertisements/advertising_identifier_status_provider.h"
#include "sdk_core/runtime/services/core_service.h"

namespace Halvex::Advertisements {

/// The older way to the advertising identifier; new code uses IAdvertisingIdService.
class IAdvertisementsService : public virtual ICoreService {
 public:
  /// The result is null when the platform has no provider.
  virtual engine::Task<StatusPtr> GetAdvertisingIdentifierStatusAsync() = 0;
};

class AdvertisementsService : public CoreService, public IAdvertisementsService {
 public:
  /// Takes the first registered provider.
  AdvertisementsService();

  engine::Task<StatusPtr> GetAdvertisingIdentifierStatusAsync() override;

 private:
  void OnInitialize() override {}
  void OnDeinitialize() override {}

  std::shared_ptr<AdvertisingIdentifierStatusProvider> provider_;
};

}  // namespace Halvex::Advertisements
