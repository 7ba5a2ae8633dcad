#pragma once

#include <exception>
#include <string>

#include "sdk_core/runtime/services/core_service.h"

namespace Halvex::Firebase {

/// Crash reports. Any thread. A call before initialisation, or after deinitialisation, is dropped
/// with a warning.
class IFirebaseCrashlyticsService : public virtual ICoreService {
 public:
  virtual void SetCustomKey(const std::string& key, const std::string& value) = 0;
  virtual void SetCustomKey(const std::string& key, int value) = 0;
  virtual void SetCustomKey(const std::string& key, float value) = 0;
  virtual void SetCustomKey(const std::string& key, bool value) = 0;
  /// Without this, a literal would count as a bool.
  void SetCustomKey(const std::string& key, const char* value) {
    SetCustomKey(key, std::string(value));
  }

  virtual void LogMessage(const std::string& message) = 0;
  virtual void SetUserId(const std::string& identifier) = 0;
  virtual void LogException(const std::exception& exception) = 0;
  virtual void SetCrashlyticsCollectionEnabled(bool enabled) = 0;
};

}  // namespace Halvex::Firebase
