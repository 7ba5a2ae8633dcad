/*
 * Adds the Android fetch to the shared service and lets the Java proxy deliver its answer.
 */
#pragma once

#include "sdk_core/privacy/advertising_id/advertising_id_service.h"

namespace Halvex::AdvertisingId {

class AndroidAdvertisingIdService : public AdvertisingIdService {
 private:
  friend class AndroidAdvertisingIdNativeProxy;

  void FetchAdvertisingIdInfo() override;
};

}  // namespace Halvex::AdvertisingId
