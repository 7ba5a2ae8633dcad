#include "sdk_core/firebase/android/android_firebase_messaging_service.h"

#include "platform/java/activity.h"
#include "sdk_core/firebase/android/android_firebase_messaging_component.h"
#include "sdk_core/runtime/logging/log.h"
#include "sdk_core/runtime/mapping/json.h"
#include "sdk_core/runtime/threading/native_proxy_utility.h"

namespace Halvex::Firebase::Android {
namespace {

using Native::NativeProxyUtility;
using platform::JavaObject;

constexpr char kClass[] = "AndroidFirebaseMessagingService";
constexpr char kOwnDataPrefix[] = "tenvora.";

/// The message's member "data", when the text is an object that has such an object.
std::optional<JsonValue::Object> DataOf(const std::string& messageJson) {
  try {
    const auto message = Json::DeserializeFromString<JsonValue::Object>(messageJson);
    const JsonValue::Object* data = message ? (*message)["data"].AsObject() : nullptr;
    return data ? std::optional(*data) : std::nullopt;
  } catch (const InvalidJsonFormatException&) {
    return std::nullopt;
  }
}

/// Null reads as the empty text, and an array or an object as its JSON.
std::string TextOf(const JsonValue& value) {
  if (const std::string* text = value.AsText()) return *text;
  return value.AsArray() || value.AsObject() ? Json::SerializeToString(value) : "";
}

/// Empty when the app was launched without any.
StringMap ReadIntentExtras() {
  const auto extras = platform::CurrentActivity().Call<JavaObject>("getIntentExtras");
  if (!extras) {
    Log::Info("Intent extras null");
    return {};
  }
  const int count = extras.Call<int>("size");
  Log::InfoFormat("Intent extras size: {0}", count);
  if (count == 0) return {};

  const auto keys = extras.Call<JavaObject>("keySet").Call<JavaObject>("toArray");
  const platform::JavaClass array("java.lang.reflect.Array");
  StringMap entries;
  for (int i = 0; i < count; ++i) {
    const auto key = array.CallStatic<std::string>("get", keys, i);
    entries[key] = extras.Call<platform::JavaValue>("get", key).ToString();
    Log::InfoFormat("Intent extras {0} = {1}", key, entries[key]);
  }
  return entries;
}

}  // namespace

void AndroidFirebaseMessagingService::OnInitialize() {
  gameObjectName_ = javaClass_.Open().GetStatic<std::string>("ENGINE_GAME_OBJECT");
  NativeProxyUtility::GetOrAddNativeProxy<AndroidFirebaseMessagingComponent>(gameObjectName_)
      .SetService(*this);
  javaClass_.CallStatic("fetchToken");
  ProcessIntentExtras();
}

void AndroidFirebaseMessagingService::OnDeinitialize() {
  NativeProxyUtility::RemoveNativeProxy<AndroidFirebaseMessagingComponent>(gameObjectName_);
  javaClass_.Release();
}

void AndroidFirebaseMessagingService::ClearMessages() {
  Log::InfoFormat("{0}::ClearNotifications", kClass);
  javaClass_.CallStatic("clearNotifications");
}

void AndroidFirebaseMessagingService::ManualRegisterNotification() {
  Log::InfoFormat("{0}::ManualRegisterNotification", kClass);
  javaClass_.CallStatic("manualRegisterNotification");
}

void AndroidFirebaseMessagingService::OnTokenFetchSucceeded(const std::string& token) {
  if (!IsInitialized()) InitializationSucceeded.Raise();
  pushToken_ = token;
  tokenReceived_.Raise(token);
}

void AndroidFirebaseMessagingService::OnTokenFetchFailed() {
  if (!IsInitialized()) InitializationFailed.Raise();
}

void AndroidFirebaseMessagingService::OnMessageReceived(const std::string& messageJson) {
  StringMap& lastMessageData = *lastMessageData_;
  lastMessageData.clear();
  const auto data = DataOf(messageJson);
  if (!data) return;
  for (const auto& [key, value] : *data) {
    const std::string text = TextOf(value);
    Log::InfoFormat("Notification data {0} = {1}", key, text);
    if (key.starts_with(kOwnDataPrefix)) lastMessageData[key] = text;
  }
  messageReceived_.Raise(lastMessageData);
}

void AndroidFirebaseMessagingService::ProcessIntentExtras() {
  Log::InfoFormat("{0}::ProcessIntentExtras", kClass);
  lastMessageData_->clear();
  const StringMap extras = ReadIntentExtras();
  const auto messageId = extras.find(IntentExtrasMessageID);
  if (messageId == extras.end()) return;

  Log::Info("Intent extras contain message, storing data");
  auto data = std::make_shared<StringMap>();
  for (const auto& entry : extras) {
    if (entry.first.starts_with(kOwnDataPrefix)) data->insert(entry);
  }
  lastMessageData_ = data;
  // Noted before it is announced, so that a subscriber may fetch again.
  if (!processedNotifications_.insert(messageId->second).second) return;
  Log::Info("Intent extras contain new message, sending event");
  messageReceived_.Raise(*data);
}

}  // namespace Halvex::Firebase::Android
