/*
 * Declares a crash reporting service that works through one Java class handle. The service's start
 * and stop hooks open and release that handle, and the consent subscription lasts for the same
 * span.
 */
#pragma once

#include "sdk_core/firebase/android/class_handle.h"
#include "sdk_core/firebase/services/i_firebase_crashlytics_service.h"

namespace Halvex::Firebase::Android {

class AndroidFirebaseCrashlyticsService : public CoreService, public IFirebaseCrashlyticsService {
 public:
  static constexpr char FirebaseCrashlyticsJavaClass[] = "com.tenvora.sdk.firebase.FCrashlytics";

  using IFirebaseCrashlyticsService::SetCustomKey;
  // This and the next three overloads differ only in the type that is converted to a JavaValue on
  // the way into Set, which makes the one Java call.
  void SetCustomKey(const std::string& key, const std::string& value) override { Set(key, value); }
  void SetCustomKey(const std::string& key, int value) override { Set(key, value); }
  void SetCustomKey(const std::string& key, float value) override { Set(key, value); }
  void SetCustomKey(const std::string& key, bool value) override { Set(key, value); }
  void LogMessage(const std::string& message) override;
  void SetUserId(const std::string& identifier) override;
  /// Hands over a Java exception whose message is the error's type and text.
  void LogException(const std::exception& exception) override;
  // Also called by the consent subscription, so a value set by hand lasts only until the next
  // consent answer.
  void SetCrashlyticsCollectionEnabled(bool enabled) override;

 private:
  void OnInitialize() override;
  void OnDeinitialize() override;

  void Set(const std::string& key, const platform::JavaValue& value);

  ClassHandle javaClass_{FirebaseCrashlyticsJavaClass};
  /// Owns the consent subscription of one initialisation.
  engine::Lifetime session_;
};

}  // namespace Halvex::Firebase::Android
