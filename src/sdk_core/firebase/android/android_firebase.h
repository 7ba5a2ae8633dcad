/*
 * Declares the Android side of the analytics interface. Calls share one Java class handle, which
 * lives from Initialize to Deinitialize and can be opened again afterwards.
 */
#pragma once

#include <mutex>

#include "sdk_core/firebase/android/class_handle.h"
#include "sdk_core/firebase/bridges/firebase_bridges.h"

namespace Halvex::Firebase::Android {

class AndroidFirebase : public IFirebase {
 public:
  static constexpr char FirebaseAnalyticsJavaClass[] = "com.tenvora.sdk.firebase.core.Analytics";

  void LogEvent(const std::string& eventName) override;
  void LogEvent(const std::string& eventName, const AnalyticsParameters& parameters) override;
  void LogEventOnce(const std::string& eventName) override;
  void SetConsent(bool hasConsent) override;
  void SetUserId(const std::string& userID) override;
  void SetUserPropertyString(const std::string& name, const std::string& propertyString) override;
  std::string AppInstanceId() const override;
  void SetAppInstanceId(const std::string& id) override;

  bool IsInitialized() const override { return isInitialized_; }
  void Initialize() override;
  void Deinitialize() override;

 private:
  // Subscribes SetConsent to the analytics consent for the current session.
  void CheckConsent();

  ClassHandle javaClass_{FirebaseAnalyticsJavaClass};
  bool isInitialized_ = false;
  // Guards appInstanceId_ alone; mutable because the const getter locks it too.
  mutable std::mutex mutex_;
  // Empty until SetAppInstanceId is called; Deinitialize leaves it as it is.
  std::string appInstanceId_;
  /// Owns the subscriptions of one initialisation.
  engine::Lifetime session_;
};

}  // namespace Halvex::Firebase::Android
