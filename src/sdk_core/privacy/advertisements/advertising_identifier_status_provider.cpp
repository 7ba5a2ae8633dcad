/*
 * Asks the Java library for the advertising identifier and turns its callback into a status for
 * the provider, which completes the request that callers share.
 */
#include "sdk_core/privacy/advertisements/advertising_identifier_status_provider.h"

#include "platform/java/java_members.h"

namespace Halvex::Advertisements {

class AndroidAdvertisementsNativeProxy : public platform::JavaProxy {
 public:
  explicit AndroidAdvertisementsNativeProxy(AndroidAdvertisingIdentifierStatusProvider& provider)
      : JavaProxy("com.halvex.advertisements.engineproxy.EngineProxyListener") {
    // The handler keeps a reference to the provider, so it must not run after the provider is
    // gone. The status is marked as supported even when an error text comes with it, and the
    // tracking limit is not passed on.
    OnMainThread(
        "onAdvertisingIdentifierStatusReceived", provider,
        [&provider](std::string adId, std::string errorMessage, bool /*isLimitTrackingEnabled*/) {
          provider.OnAdvertisingIdentifierStatusReceived(
              std::make_shared<AdvertisingIdentifierStatus>(true, adId, errorMessage));
        });
  }
};

void AndroidAdvertisingIdentifierStatusProvider::RequestAdvertisingIdentifierStatus() {
  const auto advertisements = platform::JavaClass("com.halvex.advertisements.NativeAdvertisements")
                                  .CallStatic<platform::JavaObject>("getInstance");
  // The listener is set before the question is asked, so that an answer cannot come before there
  // is someone to hear it. A call that throws here fails the shared task through Join.
  advertisements.Call("setEngineProxyListener", AndroidAdvertisementsNativeProxy(*this));
  advertisements.Call("determineAdvertisingInfo");
}

}  // namespace Halvex::Advertisements
