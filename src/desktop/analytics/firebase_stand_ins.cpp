/*
 * Defines the Java classes behind the app's Firebase features and answers their calls from the
 * device profile. Analytics and remote config notify a listener, which the app has to set first
 * through setEngineProxyListener; messaging instead sends to an engine object with a fixed name.
 * Both kinds of answer are posted to the handset's thread. Pushes that come from outside take the
 * same messaging route as the answers to fetchToken.
 */
#include "desktop/analytics/firebase_stand_ins.h"

#include "desktop/android/containers.h"
#include "platform/java/messages.h"

namespace desktop {
namespace {

using platform::JavaObject;

constexpr char kMessagingObject[] = "TQFirebaseMessagingProxy";
constexpr char kAppInstanceId[] = "5eed1e55c0ffee00d15ea5ed0000cafe";

void InstallAnalytics(Handset& handset) {
  // Shared by the lambdas below, which keep it alive after this function returns: one stores the
  // app's listener, the other notifies it.
  const auto listener = std::make_shared<JavaListener>();
  handset.java.DefineSingleton("com.tenvora.sdk.firebase.core.Analytics")
      .Accept({"logEvent", "setConsent", "setUserId", "setUserProperty"})
      .Method("setEngineProxyListener", [listener](JavaObject given) { listener->Set(given); })
      .Method("getAppInstanceId", [&handset, listener] {
        handset.thread.Post([=] { listener->Notify("AppInstanceIdReceived", kAppInstanceId); });
      });
}

// Wraps each pair in a Java object with the fields `key` and `value`, both strings. An empty map
// gives an empty list.
JavaObject NewConfigEntries(const StringMap& values) {
  std::vector<platform::JavaValue> entries;
  for (const auto& [key, value] : values) {
    entries.emplace_back(NewJavaObject("com.halvex.firebase.remoteconfig.ConfigEntry")
                             ->SetField("key", key)
                             .SetField("value", value)
                             .Reference());
  }
  return NewJavaList(std::move(entries));
}

void InstallRemoteConfig(Handset& handset) {
  const auto listener = std::make_shared<JavaListener>();
  handset.java.DefineSingleton("com.halvex.firebase.remoteconfig.FirebaseRemoteConfigWrapper")
      .Method("setEngineProxyListener", [listener](JavaObject given) { listener->Set(given); })
      .Method("initialize",
              [&handset, listener](std::int64_t /*minimumFetchInterval*/) {
                handset.thread.Post([=] { listener->Notify("InitializeSucceeded"); });
              })
      .Method("fetch",
              [&handset, listener] {
                // Decided when the fetch is called, not when the answer arrives. A profile with an
                // empty config succeeds with no entries; one without any config fails.
                const bool succeeds = handset.Profile().remoteConfig.has_value();
                handset.thread.Post(
                    [=] { listener->Notify(succeeds ? "FetchSucceeded" : "FetchFailed"); });
              })
      .Method("getConfigEntries", [&handset] {
        // Reads the profile afresh, independent of any fetch, and gives an empty list rather than
        // null if there is no config.
        return NewConfigEntries(handset.Profile().remoteConfig.value_or(StringMap{}));
      });
}

// The strings are taken by value and copied into the task, which may run after the caller's own
// are gone.
void SendToMessagingObject(Handset& handset, std::string method, std::string argument) {
  handset.thread.Post([=] { platform::SendMessage(kMessagingObject, method, argument); });
}

void InstallMessaging(Handset& handset) {
  // The field and SendToMessagingObject use the same constant; if they differed, messages would go
  // to another object than the one the class names.
  handset.java.Define("com.tenvora.plugins.firebase.messaging.TQFirebaseMessagingService")
      .SetField("ENGINE_GAME_OBJECT", kMessagingObject)
      .Accept({"clearNotifications", "manualRegisterNotification"})
      .Method("fetchToken", [&handset] {
        // A missing token is answered as well, with the failure message, so the app isn't left
        // waiting.
        if (const auto token = handset.Profile().pushToken) {
          DeliverPushToken(handset, *token);
        } else {
          SendToMessagingObject(handset, "OnTokenFetchFailed", "This device has no push token");
        }
      });
}

}  // namespace

void InstallFirebase(Handset& handset) {
  InstallAnalytics(handset);
  InstallRemoteConfig(handset);
  InstallMessaging(handset);
  handset.java.Define("com.tenvora.sdk.firebase.FCrashlytics")
      .Accept({"setCustomKey", "logMessage", "setUserId", "logException",
               "setCrashlyticsCollectionEnabled"});
}

void DeliverPushMessage(Handset& handset, std::string messageJson) {
  SendToMessagingObject(handset, "OnMessageReceived", std::move(messageJson));
}

void DeliverPushToken(Handset& handset, std::string token) {
  SendToMessagingObject(handset, "OnTokenFetchSucceeded", std::move(token));
}

}  // namespace desktop
