#pragma once

#include <memory>
#include <string>

#include "sdk_core/firebase/bridges/firebase_bridges.h"
#include "sdk_core/runtime/services/remote_config_handler.h"

namespace Halvex::Firebase {

/// Fetches remote config once a start-up, before the services or after them, and applies the
/// configuration patch that it holds for good. Main thread only.
class FirebaseRemoteConfigHandler : public engine::Lifetime, public IRemoteConfigHandler {
 public:
  bool WouldTakePatch(Config::Config& config, std::string_view patch) const override;
  bool IsAwaitable() const override { return true; }
  /// Throws when start-up is to wait for a patch but no key is configured for it.
  void Initialize(engine::Action configDownloadedCallback) override;
  void Deinitialize(engine::Action callback) override;

 private:
  void Fetch();
  void OnLoadingSucceeded(const StringMap& remoteConfig);
  void OnLoadingFailed();
  void Finish();
  void Unsubscribe();

  std::string coreDiffKey_;
  size_t largestCoreDiff_ = 0;
  engine::Action coreConfigPatchingCompletedCallback_;
  const std::shared_ptr<IFirebase> firebase_ = FirebaseWrapper::Firebase();
  const std::shared_ptr<IFirebaseRemoteConfig> firebaseRemoteConfig_ =
      FirebaseRemoteConfigWrapper::FirebaseRemoteConfig();
};

}  // namespace Halvex::Firebase
