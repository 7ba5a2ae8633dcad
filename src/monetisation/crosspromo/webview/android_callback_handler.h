#pragma once

#include <functional>
#include <string>

#include "platform/java/java_members.h"

namespace Halvex::CrossPromo {

using AndroidAdEventReceivedDelegate = std::function<void(
    const std::string& adId, const std::string& eventId, const std::string& data)>;

/// The listener through which a web view reports, on a thread of the platform.
class AndroidCallbackHandler : public platform::JavaProxy {
 public:
  explicit AndroidCallbackHandler(AndroidAdEventReceivedDelegate callback)
      : JavaProxy("com.tenvora.crosspromotion.WebViewAdEventListener") {
    On("OnAdEventReceived", std::move(callback));
  }
};

}  // namespace Halvex::CrossPromo
