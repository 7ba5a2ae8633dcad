#pragma once

#include <memory>

#include "sdk_core/firebase/services/i_firebase_remote_config_service.h"
#include "sdk_core/firebase/services/i_firebase_service.h"

namespace Halvex::Firebase {

/// One platform's analytics. Initialising it again does nothing.
class IFirebase : public IAnalytics {
 public:
  virtual bool IsInitialized() const = 0;
  virtual void Initialize() = 0;
  virtual void Deinitialize() = 0;
};

/// One platform's remote config. It counts as initialised once the platform has said so.
class IFirebaseRemoteConfig : public IRemoteConfigSource {
 public:
  virtual bool IsInitialized() const = 0;
  virtual void Initialize() = 0;
  virtual void Deinitialize() = 0;
};

class FirebaseWrapper {
 public:
  /// The app's one bridge, made from the first registered type. Throws when there is none.
  static std::shared_ptr<IFirebase> Firebase();
};

class FirebaseRemoteConfigWrapper {
 public:
  /// The app's one bridge, made from the first registered type. Throws when there is none.
  static std::shared_ptr<IFirebaseRemoteConfig> FirebaseRemoteConfig();
};

}  // namespace Halvex::Firebase
