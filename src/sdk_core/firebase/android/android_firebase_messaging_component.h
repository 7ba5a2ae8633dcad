#pragma once

#include "engine/scene/component.h"
#include "platform/java/messages.h"

namespace Halvex::Firebase::Android {

class AndroidFirebaseMessagingService;

/// Takes the platform's messages for the messaging service.
class AndroidFirebaseMessagingComponent : public engine::Component,
                                          public platform::MessageReceiver {
 public:
  /// The service hears nothing once it has gone.
  void SetService(AndroidFirebaseMessagingService& service);

  void OnMessageReceived(const std::string& messageJson);
  void OnTokenFetchSucceeded(const std::string& token);
  void OnTokenFetchFailed(const std::string& message);
  bool OnPlatformMessage(std::string_view method, const std::string& argument) override;

 private:
  AndroidFirebaseMessagingService* service_ = nullptr;
  engine::Lifetime::Token serviceLife_;
};

}  // namespace Halvex::Firebase::Android
