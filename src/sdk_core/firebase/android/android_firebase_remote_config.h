#pragma once

#include <cstdint>

#include "platform/java/java.h"
#include "sdk_core/firebase/bridges/firebase_bridges.h"

namespace Halvex::Firebase::Android {

/// The platform answers on a thread of its own. Each answer goes to the main thread through the
/// engine, because start-up may be waiting for it before the SDK's frame host exists.
class AndroidFirebaseRemoteConfig : public IFirebaseRemoteConfig {
 public:
  static constexpr char FirebaseRemoteConfigJavaClass[] =
      "com.halvex.firebase.remoteconfig.FirebaseRemoteConfigWrapper";
  /// Seconds.
  static constexpr std::int64_t MinimumFetchInterval = 3600;

  engine::Event<>& FirebaseRemoteConfigInitializedSuccessful() override { return initialized_; }
  engine::Event<const StringMap&>& RemoteConfigLoadingSucceeded() override { return loaded_; }
  engine::Event<>& RemoteConfigLoadingFailed() override { return loadingFailed_; }

  bool IsRemoteConfigInitialized() const override { return isInitialized_; }
  bool IsRemoteConfigLoaded() const override { return !remoteConfig_.empty(); }
  bool IsInitialized() const override { return isInitialized_; }
  const StringMap& RemoteConfig() const override { return remoteConfig_; }

  /// Fails at once before Initialize.
  void FetchRemoteConfig() override;
  void Initialize() override;
  void Deinitialize() override;

 private:
  friend class AndroidFirebaseRemoteConfigNativeProxy;

  void OnFirebaseRemoteConfigInitializedSuccessful();
  void OnFetchSucceeded();
  void OnFetchFailed();
  void GetRemoteConfigData();

  platform::JavaObject remoteConfigJava_;
  engine::Event<> initialized_;
  engine::Event<const StringMap&> loaded_;
  engine::Event<> loadingFailed_;
  bool isInitialized_ = false;
  StringMap remoteConfig_;
  /// Answers that arrive after their initialisation has ended are dropped with it.
  engine::Lifetime session_;
};

}  // namespace Halvex::Firebase::Android
