#include "sdk_core/firebase/android/android_firebase_remote_config.h"

#include "platform/java/java_members.h"
#include "sdk_core/runtime/logging/log.h"

namespace Halvex::Firebase::Android {
namespace {

using platform::JavaObject;

constexpr char kStep[] = "{0} {1}.";
constexpr char kClass[] = "AndroidFirebaseRemoteConfig";

}  // namespace

class AndroidFirebaseRemoteConfigNativeProxy : public platform::JavaProxy {
 public:
  explicit AndroidFirebaseRemoteConfigNativeProxy(AndroidFirebaseRemoteConfig& handler)
      : JavaProxy("com.halvex.firebase.remoteconfig.engineproxy.EngineProxyListener") {
    OnMainThread("InitializeSucceeded", handler.session_,
                 [&handler] { handler.OnFirebaseRemoteConfigInitializedSuccessful(); });
    OnMainThread("FetchSucceeded", handler.session_, [&handler] { handler.OnFetchSucceeded(); });
    OnMainThread("FetchFailed", handler.session_, [&handler] { handler.OnFetchFailed(); });
  }
};

void AndroidFirebaseRemoteConfig::Initialize() {
  if (isInitialized_) return;
  remoteConfigJava_ =
      platform::JavaClass(FirebaseRemoteConfigJavaClass).CallStatic<JavaObject>("getInstance");
  remoteConfigJava_.Call("setEngineProxyListener", AndroidFirebaseRemoteConfigNativeProxy(*this));
  remoteConfigJava_.Call("initialize", MinimumFetchInterval);
}

void AndroidFirebaseRemoteConfig::Deinitialize() {
  isInitialized_ = false;
  session_.RenewLifetime();
  remoteConfigJava_ = {};
}

void AndroidFirebaseRemoteConfig::FetchRemoteConfig() {
  Log::InfoFormat(kStep, kClass, "FetchRemoteConfig");
  if (!remoteConfigJava_) return OnFetchFailed();
  remoteConfigJava_.Call("fetch");
}

void AndroidFirebaseRemoteConfig::OnFirebaseRemoteConfigInitializedSuccessful() {
  isInitialized_ = true;
  Log::InfoFormat(kStep, kClass, "OnFirebaseRemoteConfigInitializedSuccessful");
  initialized_.Raise();
}

void AndroidFirebaseRemoteConfig::OnFetchSucceeded() {
  Log::InfoFormat(kStep, kClass, "OnFetchSucceeded");
  GetRemoteConfigData();
  Log::InfoFormat(kStep, kClass, "OnFirebaseRemoteConfigFetchedSuccessful");
  loaded_.Raise(remoteConfig_);
}

void AndroidFirebaseRemoteConfig::OnFetchFailed() {
  Log::InfoFormat(kStep, kClass, "OnFetchFailed");
  Log::InfoFormat(kStep, kClass, "OnFirebaseRemoteConfigFetchFailed");
  loadingFailed_.Raise();
}

void AndroidFirebaseRemoteConfig::GetRemoteConfigData() {
  Log::InfoFormat(kStep, kClass, "GetRemoteConfigData");
  const auto entries = remoteConfigJava_.Call<JavaObject>("getConfigEntries");
  remoteConfig_.clear();
  for (int i = 0, count = entries.Call<int>("size"); i < count; ++i) {
    const auto entry = entries.Call<JavaObject>("get", i);
    remoteConfig_[entry.Get<std::string>("key")] = entry.Get<std::string>("value");
  }
}

}  // namespace Halvex::Firebase::Android
