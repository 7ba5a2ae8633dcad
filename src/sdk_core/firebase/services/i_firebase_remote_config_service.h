#pragma once

#include "engine/core/event.h"
#include "sdk_core/firebase/services/string_map.h"
#include "sdk_core/runtime/services/core_service.h"

namespace Halvex::Firebase {

/// What the remote-config service and its bridge have in common. Main thread only, events included.
class IRemoteConfigSource {
 public:
  virtual ~IRemoteConfigSource() = default;

  virtual engine::Event<>& FirebaseRemoteConfigInitializedSuccessful() = 0;
  /// Raised with RemoteConfig itself, which the next successful fetch refills.
  virtual engine::Event<const StringMap&>& RemoteConfigLoadingSucceeded() = 0;
  /// RemoteConfig keeps its entries.
  virtual engine::Event<>& RemoteConfigLoadingFailed() = 0;

  virtual bool IsRemoteConfigInitialized() const = 0;
  /// Whether RemoteConfig has any entry.
  virtual bool IsRemoteConfigLoaded() const = 0;
  /// Empty before the first fetch.
  virtual const StringMap& RemoteConfig() const = 0;
  virtual void FetchRemoteConfig() = 0;
};

class IFirebaseRemoteConfigService : public virtual ICoreService, public IRemoteConfigSource {};

}  // namespace Halvex::Firebase
