/*
 * Passes crash reporting calls on to static methods of a Java class, and lets the analytics
 * consent switch the collection on or off.
 */
#include "sdk_core/firebase/android/android_firebase_crashlytics_service.h"

#include "sdk_core/firebase/android/consent_check.h"
#include "sdk_core/runtime/base/text.h"

namespace Halvex::Firebase::Android {

void AndroidFirebaseCrashlyticsService::OnInitialize() {
  // Opened before the consent check, whose answer is itself a call on this class.
  javaClass_.Open();
  CheckAnalyticsConsent(session_, [this](bool on) { SetCrashlyticsCollectionEnabled(on); });
}

void AndroidFirebaseCrashlyticsService::OnDeinitialize() {
  // Comes before the release, so that no later consent answer reaches a closed handle.
  session_.RenewLifetime();
  javaClass_.Release();
}

void AndroidFirebaseCrashlyticsService::Set(const std::string& key,
                                            const platform::JavaValue& value) {
  javaClass_.CallStatic("setCustomKey", key, value);
}

void AndroidFirebaseCrashlyticsService::LogMessage(const std::string& message) {
  javaClass_.CallStatic("logMessage", message);
}

void AndroidFirebaseCrashlyticsService::SetUserId(const std::string& identifier) {
  javaClass_.CallStatic("setUserId", identifier);
}

void AndroidFirebaseCrashlyticsService::LogException(const std::exception& exception) {
  // Java can't take a C++ exception, so a new java.lang.Exception carries its text across.
  javaClass_.CallStatic("logException",
                        platform::JavaClass("java.lang.Exception").New(ToText(exception)));
}

void AndroidFirebaseCrashlyticsService::SetCrashlyticsCollectionEnabled(bool enabled) {
  javaClass_.CallStatic("setCrashlyticsCollectionEnabled", enabled);
}

}  // namespace Halvex::Firebase::Android
