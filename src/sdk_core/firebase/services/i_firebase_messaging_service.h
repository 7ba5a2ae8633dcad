#pragma once

#include <memory>

#include "engine/core/event.h"
#include "sdk_core/firebase/services/string_map.h"
#include "sdk_core/runtime/services/core_service.h"

namespace Halvex::Firebase {

/// Push messages. Only the data whose keys start with "tenvora." is passed on. Main thread only.
class IFirebaseMessagingService : public virtual ICoreService {
 public:
  /// Raised with LastMessageData itself, which the next push message refills.
  virtual engine::Event<const StringMap&>& MessageReceived() = 0;
  virtual engine::Event<const std::string&>& TokenReceived() = 0;

  /// A push message refills this map; the launch message comes in a new one, and the map handed
  /// out before is left empty.
  virtual std::shared_ptr<const StringMap> LastMessageData() const = 0;
  /// Removes the app's notifications from the system's tray.
  virtual void ClearMessages() = 0;
  /// Empty until a token has arrived.
  virtual const std::string& PushToken() const = 0;
  /// Reads the message that the app was launched from, if any. Each is announced only once.
  virtual void FetchMessages() = 0;
  virtual void ManualRegisterNotification() = 0;
};

}  // namespace Halvex::Firebase
