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
  if (IsNotifiationManagerAvailable()) return;
  abstractMobileNotification_ = Owner().Add<AndroidMobileNotification>();
  Owner().KeepAcrossScenes();
  ClearList();
  StartRoutine(Register());
  AppState<Shared>().isAvailable = true;
}

bool MobileNotificationManager::IsInitialized() const {
  return abstractMobileNotification_ && abstractMobileNotification_->isInitialized;
}

void MobileNotificationManager::AddToNotificationList(NotificationData data) {
  if (abstractMobileNotification_) notificationDataList_.push_back(std::move(data));
}

void MobileNotificationManager::SetNotification(const NotificationData& data) {
  if (abstractMobileNotification_) abstractMobileNotification_->SetNotification(data);
}

void MobileNotificationManager::OnWake() {
  if (Instance() && Instance()->IsAlive()) {
    Owner().Destroy();
  } else {
    AppState<Shared>().instance = this;
  }
}

void MobileNotificationManager::OnPause(bool paused) {
  if (!IsInitialized() || !abstractMobileNotification_->isPermissionGranted ||
      !IsNotifiationManagerAvailable()) {
    return;
  }
  if (paused) {
    for (const NotificationData& reminder : notificationDataList_) SetNotification(reminder);
  } else {
    WelcomeBack();
  }
}

Routine MobileNotificationManager::Register() {
  abstractMobileNotification_->RegisterNotification();
  while (!IsInitialized()) co_await NextFrame();
  WelcomeBack();
}

void MobileNotificationManager::WelcomeBack() {
  abstractMobileNotification_->CancelNotificationAll();
  abstractMobileNotification_->CheckThatAppOpenByNotification();
}

}  // namespace Packages::LocalNotification
