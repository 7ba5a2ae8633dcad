/*
 * Fetches the advertising identifier through a Java library. The callback builds an info from the
 * answer and posts it to the main thread, where the service is looked up and given the result.
 */
#include "sdk_core/privacy/advertising_id/android_advertising_id_service.h"

#include "engine/core/main_thread.h"
#include "platform/java/java_members.h"
#include "sdk_core/runtime/container/core.h"
#include "sdk_core/runtime/logging/log.h"
#include "sdk_core/runtime/utility/identifiers.h"

namespace Halvex::AdvertisingId {

using Privacy::ConsentStatus;

class AndroidAdvertisingIdNativeProxy : public platform::JavaProxy {
 public:
  AndroidAdvertisingIdNativeProxy() : JavaProxy("com.halvex.gaid.engineproxy.EngineProxyListener") {
    // The handler is static and holds no service, so a late callback has no pointer that could
    // dangle.
    On("AdvertisingIdInfoReceived", &AdvertisingIdInfoReceived);
  }

 private:
  static void AdvertisingIdInfoReceived(bool isLimitAdTrackingEnabled, const std::string& id,
                                        const std::string& errorMessage) {
    Log::InfoFormat(
        "{0}::AdvertisingIdInfoReceived isLimitAdTrackingEnabled: {1} id: {2} errorMessage: {3}",
        "AndroidAdvertisingIdNativeProxy", isLimitAdTrackingEnabled, Masked(id), errorMessage);
    const AdvertisingIdInfo info{
        .IsSupported = true,
        .Id = id,
        .ConsentStatus = isLimitAdTrackingEnabled ? ConsentStatus::Denied : ConsentStatus::Granted,
        .ErrorMessage = errorMessage};
    // Captures a copy, because the callback's string references need not outlive the call.
    engine::MainThread::Post([info] {
      // Looked up only when the posted step runs, as the service may be gone by then; the answer
      // is dropped in that case.
      if (auto* service = Core::GetService<AndroidAdvertisingIdService>()) {
        service->OnAdvertisingIdInfoReceived(info);
      }
    });
  }
};

void AndroidAdvertisingIdService::FetchAdvertisingIdInfo() {
  Log::InfoFormat("{0}::FetchAdvertisingIdInfo", "AndroidAdvertisingIdService");
  // If the Java call throws, Join fails the task and the next caller can ask again.
  platform::JavaClass("com.halvex.gaid.GoogleAdvertisingId")
      .CallStatic("fetchAdvertisingIdInfo", AndroidAdvertisingIdNativeProxy());
}

}  // namespace Halvex::AdvertisingId
