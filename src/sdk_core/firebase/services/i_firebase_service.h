#pragma once

#include <string>

#include "platform/analytics/event_parameters.h"
#include "sdk_core/runtime/services/core_service.h"

namespace Halvex::Firebase {

/// What the analytics service and its bridge have in common. Any thread, unless said otherwise.
/// A call before initialisation, or after deinitialisation, is dropped with a warning.
class IAnalytics {
 public:
  virtual ~IAnalytics() = default;

  virtual void LogEvent(const std::string& eventName) = 0;
  virtual void LogEvent(const std::string& eventName,
                        const platform::EventParameters& parameters) = 0;
  /// Logs the event only if this installation never has through this call. Main thread only.
  virtual void LogEventOnce(const std::string& eventName) = 0;
  virtual void SetConsent(bool hasConsent) = 0;
  virtual void SetUserId(const std::string& userID) = 0;
  virtual void SetUserPropertyString(const std::string& name,
                                     const std::string& propertyString) = 0;

  /// Empty until the platform has told it.
  virtual std::string AppInstanceId() const = 0;
  virtual void SetAppInstanceId(const std::string& id) = 0;
};

class IFirebaseService : public virtual ICoreService, public IAnalytics {};

}  // namespace Halvex::Firebase
