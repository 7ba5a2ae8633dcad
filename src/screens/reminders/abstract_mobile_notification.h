#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "screens/reminders/notification_data.h"

namespace Packages::LocalNotification {

/// What the manager needs of a platform's notifications.
class AbstractMobileNotification : public engine::Component {
 public:
  using NotificationData = LocalNotification::NotificationData;

  virtual void RegisterNotification() = 0;
  virtual void CancelNotification(int id) = 0;
  virtual void CancelNotificationAll() = 0;
  virtual void SetNotification(const NotificationData& data) = 0;
  /// Tells the manager when the player came in through a reminder.
  virtual void CheckThatAppOpenByNotification() = 0;

  bool isInitialized = false;
  bool isPermissionGranted = false;
  std::vector<int> notificationsIds;
  engine::Event<> onInitialized;

 protected:
  void OnNotificationReceived() {}
  void OnAppFromByNotification(const std::string& eventName);
};

}  // namespace Packages::LocalNotification
