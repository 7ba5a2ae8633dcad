#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/core/task.h"
#include "sdk_core/privacy/consent/consent_types.h"
#include "sdk_core/runtime/services/core_service.h"

namespace Halvex::AdvertisingId {

struct AdvertisingIdInfo {
  bool IsSupported = false;
  std::string Id;
  /// Denied when the device's owner limits ad tracking.
  Privacy::ConsentStatus ConsentStatus = Privacy::ConsentStatus::Unknown;
  std::string ErrorMessage;
};

/// The device's advertising identifier. Any thread may ask; answers come on the main thread.
class IAdvertisingIdService : public virtual ICoreService {
 public:
  /// Raised for the first answer, and for each whose status differs from the one before.
  virtual engine::Event<Privacy::ConsentStatus>& ConsentStatusChanged() = 0;

  /// Calls that overlap share one platform request, which has no time limit.
  virtual engine::Task<AdvertisingIdInfo> GetAdvertisingIdInfoAsync() = 0;
  /// Unknown until the platform has answered once.
  virtual Privacy::ConsentStatus GetCachedConsentStatus() const = 0;
};

}  // namespace Halvex::AdvertisingId
