/*
 * Answers the app's two ways of asking for the advertising id. Each request takes the profile at
 * once, then posts a job that calls the listener from the platform thread.
 */
#include "desktop/privacy/advertising_id_stand_ins.h"

namespace desktop {
namespace {

using platform::JavaObject;

/// A phone whose owner limits ad tracking hands out only zeros.
std::string AdvertisingId(const DeviceProfile& profile) {
  return profile.limitAdTracking ? "00000000-0000-0000-0000-000000000000" : profile.advertisingId;
}

}  // namespace

void InstallAdvertisingId(Handset& handset) {
  const std::string noError;

  handset.java.Define("com.halvex.gaid.GoogleAdvertisingId")
      .Method("fetchAdvertisingIdInfo", [&handset, noError](JavaObject listener) {
        // The profile is captured at the time of the call, so a later SetProfile doesn't alter an
        // answer already on its way.
        handset.thread.Post([=, profile = handset.Profile()] {
          listener.Call("AdvertisingIdInfoReceived", profile.limitAdTracking,
                        AdvertisingId(profile), noError);
        });
      });

  // Both methods below hold this listener, since one sets it and the other notifies it.
  const auto listener = std::make_shared<JavaListener>();
  handset.java.DefineSingleton("com.halvex.advertisements.NativeAdvertisements")
      .Method("setEngineProxyListener", [listener](JavaObject given) { listener->Set(given); })
      .Method("determineAdvertisingInfo", [&handset, listener, noError] {
        handset.thread.Post([=, profile = handset.Profile()] {
          // Here the tracking flag comes last, while the other class passes it before the id.
          listener->Notify("onAdvertisingIdentifierStatusReceived", AdvertisingId(profile), noError,
                           profile.limitAdTracking);
        });
      });
}

}  // namespace desktop
