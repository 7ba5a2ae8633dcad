#pragma once

#include <set>

#include "sdk_core/firebase/android/class_handle.h"
#include "sdk_core/firebase/services/i_firebase_messaging_service.h"

namespace Halvex::Firebase::Android {

class AndroidFirebaseMessagingService : public CoreService, public IFirebaseMessagingService {
 public:
  static constexpr char IntentExtrasMessageID[] = "google.message_id";

  engine::Event<const StringMap&>& MessageReceived() override { return messageReceived_; }
  engine::Event<const std::string&>& TokenReceived() override { return tokenReceived_; }

  std::shared_ptr<const StringMap> LastMessageData() const override { return lastMessageData_; }
  void ClearMessages() override;
  const std::string& PushToken() const override { return pushToken_; }
  void FetchMessages() override { ProcessIntentExtras(); }
  void ManualRegisterNotification() override;

  /// Raised only by a token answer that comes while the service does not count as initialised.
  engine::Event<> InitializationSucceeded;
  engine::Event<> InitializationFailed;

 private:
  friend class AndroidFirebaseMessagingComponent;

  void OnInitialize() override;
  void OnDeinitialize() override;

  void OnMessageReceived(const std::string& messageJson);
  void OnTokenFetchSucceeded(const std::string& token);
  void OnTokenFetchFailed();
  void ProcessIntentExtras();

  std::set<std::string> processedNotifications_;
  ClassHandle javaClass_{"com.tenvora.plugins.firebase.messaging.TQFirebaseMessagingService"};
  std::string gameObjectName_;
  engine::Event<const StringMap&> messageReceived_;
  engine::Event<const std::string&> tokenReceived_;
  std::shared_ptr<StringMap> lastMessageData_ = std::make_shared<StringMap>();
  std::string pushToken_;
};

}  // namespace Halvex::Firebase::Android
