/*
 * Init adds the back end and starts Register, which waits until that is ready and then calls
 * WelcomeBack. From then on OnPause drives everything: going away schedules the whole list, coming
 * back clears what was scheduled. The instance, the availability flag and the event live in app
 * state, so the static functions reach them without an object.
 */
#include "screens/reminders/mobile_notification_manager.h"

#include "engine/core/app_state.h"
#include "engine/scene/game_object.h"
#include "screens/reminders/android_mobile_notification.h"

namespace Packages::LocalNotification {

using namespace engine;

namespace {

struct Shared {
  Handle<MobileNotificationManager> instance;
  bool isAvailable = false;
  Event<const std::string&> openedFromNotification;
};

}  // namespace

Handle<MobileNotificationManager> MobileNotificationManager::Instance() {
  return AppState<Shared>().instance;
}

bool MobileNotificationManager::IsNotifiationManagerAvailable() {
  return AppState<Shared>().isAvailable;
}

Event<const std::string&>& MobileNotificationManager::onAppFromByNotification() {
  return AppState<Shared>().openedFromNotification;
}

void MobileNotificationManager::OnAppFromByNotification(const std::string& data) {
  onAppFromByNotification().Raise(data);
}

void MobileNotificationManager::Init() {
  // The flag is shared through app state, so this also stops an Init on a different manager
  // object.
  if (IsNotifiationManagerAvailable()) return;
  abstractMobileNotification = Owner().Add<AndroidMobileNotification>();
  Owner().KeepAcrossScenes();
  ClearList();
  StartRoutine(Register());
  // Set without waiting for Register to finish: it says that Init has run, while IsInitialized
  // says that the back end is ready.
  AppState<Shared>().isAvailable = true;
}

bool MobileNotificationManager::IsInitialized() const {
  return abstractMobileNotification && abstractMobileNotification->isInitialized;
}

void MobileNotificationManager::AddToNotificationList(NotificationData data) {
  if (abstractMobileNotification) notificationDataList.push_back(std::move(data));
}

void MobileNotificationManager::SetNotification(const NotificationData& data) {
  if (abstractMobileNotification) abstractMobileNotification->SetNotification(data);
}

void MobileNotificationManager::OnWake() {
  // A handle to a destroyed manager does not count, so a new one can take its place.
  if (Instance() && Instance()->IsAlive()) {
    Owner().Destroy();
  } else {
    AppState<Shared>().instance = this;
  }
}

void MobileNotificationManager::OnPause(bool paused) {
  if (!IsInitialized() || !abstractMobileNotification->isPermissionGranted ||
      !IsNotifiationManagerAvailable()) {
    return;
  }
  if (paused) {
    // The list is kept after scheduling, so each pause sends all of it again with delays counted
    // from that moment.
    for (const NotificationData& reminder : notificationDataList) SetNotification(reminder);
  } else {
    WelcomeBack();
  }
}

Routine MobileNotificationManager::Register() {
  abstractMobileNotification->RegisterNotification();
  while (!IsInitialized()) co_await NextFrame();
  WelcomeBack();
}

void MobileNotificationManager::WelcomeBack() {
  // Cancelling comes first because the check may throw; the old reminders are then already gone
  // and cannot double up with the next pause's.
  abstractMobileNotification->CancelNotificationAll();
  abstractMobileNotification->CheckThatAppOpenByNotification();
}

}  // namespace Packages::LocalNotification
