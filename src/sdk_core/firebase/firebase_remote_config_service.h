#pragma once

#include "sdk_core/firebase/bridges/firebase_bridges.h"

namespace Halvex::Firebase {

/// Forwards everything to the platform's bridge.
class FirebaseRemoteConfigService : public CoreService, public IFirebaseRemoteConfigService {
 public:
  engine::Event<>& FirebaseRemoteConfigInitializedSuccessful() override {
    return bridge_->FirebaseRemoteConfigInitializedSuccessful();
  }
  engine::Event<const StringMap&>& RemoteConfigLoadingSucceeded() override {
    return bridge_->RemoteConfigLoadingSucceeded();
  }
  engine::Event<>& RemoteConfigLoadingFailed() override {
    return bridge_->RemoteConfigLoadingFailed();
  }
  bool IsRemoteConfigInitialized() const override { return bridge_->IsRemoteConfigInitialized(); }
  bool IsRemoteConfigLoaded() const override { return bridge_->IsRemoteConfigLoaded(); }
  const StringMap& RemoteConfig() const override { return bridge_->RemoteConfig(); }
  void FetchRemoteConfig() override { bridge_->FetchRemoteConfig(); }

 private:
  void OnInitialize() override { bridge_->Initialize(); }
  void OnDeinitialize() override { bridge_->Deinitialize(); }

  const std::shared_ptr<IFirebaseRemoteConfig> bridge_ =
      FirebaseRemoteConfigWrapper::FirebaseRemoteConfig();
};

}  // namespace Halvex::Firebase
