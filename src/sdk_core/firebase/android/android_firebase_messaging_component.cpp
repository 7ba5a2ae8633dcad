/*
 * Receives platform messages by method name and forwards them to the messaging service.
 * OnPlatformMessage picks the handler, which logs the message and then passes it on if the service
 * is still alive. SetService has to come first for anything to be forwarded.
 */
#include "sdk_core/firebase/android/android_firebase_messaging_component.h"

#include "sdk_core/firebase/android/android_firebase_messaging_service.h"
#include "sdk_core/runtime/logging/log.h"
#include "sdk_core/runtime/utility/identifiers.h"

namespace Halvex::Firebase::Android {
namespace {

constexpr char kClass[] = "AndroidFirebaseMessagingComponent";

}  // namespace

void AndroidFirebaseMessagingComponent::SetService(AndroidFirebaseMessagingService& service) {
  // The plain pointer doesn't keep the service alive, so the token taken with it must be asked
  // before each use.
  service_ = &service;
  serviceLife_ = service.Watch();
}

void AndroidFirebaseMessagingComponent::OnMessageReceived(const std::string& messageJson) {
  Log::InfoFormat("{0} {1}.", kClass, "OnMessageReceived");
  Log::InfoFormat("Message JSON:\n{0}", messageJson);
  if (serviceLife_.IsAlive()) service_->OnMessageReceived(messageJson);
}

void AndroidFirebaseMessagingComponent::OnTokenFetchSucceeded(const std::string& token) {
  // The log gets only the masked form, while the service receives the full token.
  Log::InfoFormat("{0} {1} '{2}'.", kClass, "OnTokenFetchSucceeded", Masked(token));
  if (serviceLife_.IsAlive()) service_->OnTokenFetchSucceeded(token);
}

void AndroidFirebaseMessagingComponent::OnTokenFetchFailed(const std::string& message) {
  Log::InfoFormat("{0} {1} '{2}'.", kClass, "OnTokenFetchFailed", message);
  // The reason stays in the log; the service learns only that the fetch failed.
  if (serviceLife_.IsAlive()) service_->OnTokenFetchFailed();
}

bool AndroidFirebaseMessagingComponent::OnPlatformMessage(std::string_view method,
                                                          const std::string& argument) {
  if (method == "OnMessageReceived") {
    OnMessageReceived(argument);
  } else if (method == "OnTokenFetchSucceeded") {
    OnTokenFetchSucceeded(argument);
  } else if (method == "OnTokenFetchFailed") {
    OnTokenFetchFailed(argument);
  } else {
    // Tells the caller that no handler goes by this name.
    return false;
  }
  return true;
}

}  // namespace Halvex::Firebase::Android
