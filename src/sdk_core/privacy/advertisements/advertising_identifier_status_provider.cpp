#include "sdk_core/privacy/advertisements/advertising_identifier_status_provider.h"

#include "platform/java/java_members.h"

namespace Halvex::Advertisements {

void AndroidAdvertisingIdentifierStatusProvider::RequestAdvertisingIdentifierStatus() {
  platform::JavaProxy listener("com.halvex.advertisements.engineproxy.EngineProxyListener");
  listener.OnMainThread(
      "onAdvertisingIdentifierStatusReceived", *this,
      [this](std::string adId, std::string errorMessage, bool /*isLimitTrackingEnabled*/) {
        OnAdvertisingIdentifierStatusReceived(
            std::make_shared<AdvertisingIdentifierStatus>(true, adId, errorMessage));
      });
  const auto advertisements = platform::JavaClass("com.halvex.advertisements.NativeAdvertisements")
                                  .CallStatic<platform::JavaObject>("getInstance");
  advertisements.Call("setEngineProxyListener", listener);
  advertisements.Call("determineAdvertisingInfo");
}

}  // namespace Halvex::Advertisements
