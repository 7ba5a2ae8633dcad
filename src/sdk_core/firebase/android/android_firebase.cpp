/*
 * Forwards analytics calls to static methods of a Java class and brings the app instance id back
 * from it. Initialize opens the class, registers a listener for the id and arranges the consent
 * check, at once or when the core has started. The subscriptions belong to session_, so
 * Deinitialize ends them by renewing it. The id travels from the Java listener through the
 * registered Firebase service, not directly to this object.
 */
#include "sdk_core/firebase/android/android_firebase.h"

#include "engine/storage/prefs.h"
#include "platform/java/java_members.h"
#include "sdk_core/firebase/android/consent_check.h"
#include "sdk_core/runtime/container/core.h"

namespace Halvex::Firebase::Android {
namespace {

using platform::JavaObject;

// The bundle's setter for each kind of value that it takes.
template <class T>
constexpr const char* kSetter = nullptr;
// An empty value has no setter of its own and shares the one for strings.
template <>
constexpr const char* kSetter<std::monostate> = "putString";
template <>
constexpr const char* kSetter<bool> = "putBoolean";
// The setter must fit the width of the C++ type: 32 bits go to putInt and 64 bits to putLong.
template <>
constexpr const char* kSetter<std::int32_t> = "putInt";
template <>
constexpr const char* kSetter<std::int64_t> = "putLong";
template <>
constexpr const char* kSetter<float> = "putFloat";
template <>
constexpr const char* kSetter<double> = "putDouble";
template <>
constexpr const char* kSetter<std::string> = "putString";

// Values of any other kind are left out.
JavaObject ToBundle(const AnalyticsParameters& parameters) {
  const JavaObject bundle = platform::JavaClass("android.os.Bundle").New();
  for (const auto& [key, value] : parameters) {
    std::visit(
        [&]<class T>(const T& v) {
          // Decided at compile time for each type, so no Java value has to be constructible from a
          // kind that has no setter.
          if constexpr (kSetter<T> != nullptr) bundle.Call(kSetter<T>, key, platform::JavaValue(v));
        },
        value);
  }
  return bundle;
}

// Listens on the Java side for the id. The handler is bound to the owner's lifetime, so an answer
// that arrives after Deinitialize isn't delivered.
class AndroidFirebaseNativeProxy : public platform::JavaProxy {
 public:
  explicit AndroidFirebaseNativeProxy(const engine::Lifetime& owner)
      : JavaProxy("com.tenvora.sdk.firebase.core.EngineProxyListener") {
    OnMainThread("AppInstanceIdReceived", owner, &AppInstanceIdReceived);
  }

 private:
  static void AppInstanceIdReceived(std::string id) {
    // Looks the service up when the id arrives; if none is registered by then, the id is dropped.
    if (auto* service = Core::GetService<IFirebaseService>()) service->SetAppInstanceId(id);
  }
};

}  // namespace

void AndroidFirebase::Initialize() {
  // A repeated call would otherwise register a second listener and a second consent check.
  if (isInitialized_) return;
  const auto analytics = javaClass_.Open().CallStatic<JavaObject>("getInstance");
  // Registered before the id is requested on the next line, so that the answer finds its listener.
  analytics.Call("setEngineProxyListener", AndroidFirebaseNativeProxy(session_));
  analytics.Call("getAppInstanceId");

  if (Core::IsInitialized()) {
    CheckConsent();
  } else {
    Core::InitializationSucceeded().Add(session_, [this] {
      // Unsubscribes on the first event, so one initialisation checks consent once by this path.
      Core::InitializationSucceeded().Remove(session_);
      CheckConsent();
    });
  }
  isInitialized_ = true;
}

void AndroidFirebase::Deinitialize() {
  isInitialized_ = false;
  // Ends the listener and the consent subscriptions before the class they lead to is released.
  session_.RenewLifetime();
  javaClass_.Release();
}

void AndroidFirebase::CheckConsent() {
  CheckAnalyticsConsent(session_, [this](bool enabled) { SetConsent(enabled); });
}

void AndroidFirebase::LogEvent(const std::string& eventName) {
  javaClass_.CallStatic("logEvent", eventName);
}

void AndroidFirebase::LogEvent(const std::string& eventName,
                               const AnalyticsParameters& parameters) {
  javaClass_.CallStatic("logEvent", eventName, ToBundle(parameters));
}

void AndroidFirebase::LogEventOnce(const std::string& eventName) {
  // For "level_up" the marker is "event_level_up_tracked". The first call after initialisation
  // finds 0, stores 1 and sends; later calls return early, also after a restart, because the
  // marker is in the preferences.
  const std::string marker = "event_" + eventName + "_tracked";
  if (engine::Prefs::GetInt(marker) != 0) return;
  // A call that is going to be dropped must not use up the one chance.
  if (isInitialized_) engine::Prefs::SetInt(marker, 1);
  LogEvent(eventName);
}

void AndroidFirebase::SetConsent(bool hasConsent) {
  javaClass_.CallStatic("setConsent", hasConsent);
}

void AndroidFirebase::SetUserId(const std::string& userID) {
  javaClass_.CallStatic("setUserId", userID);
}

void AndroidFirebase::SetUserPropertyString(const std::string& name,
                                            const std::string& propertyString) {
  javaClass_.CallStatic("setUserProperty", name, propertyString);
}

std::string AndroidFirebase::AppInstanceId() const {
  // The copy for the caller is made under the lock, so nobody holds a reference to a string that
  // SetAppInstanceId may be changing.
  const std::lock_guard lock(mutex_);
  return appInstanceId_;
}

void AndroidFirebase::SetAppInstanceId(const std::string& id) {
  const std::lock_guard lock(mutex_);
  appInstanceId_ = id;
}

}  // namespace Halvex::Firebase::Android
