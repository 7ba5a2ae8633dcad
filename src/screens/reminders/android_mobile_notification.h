#pragma once

#include "platform/notifications/notifications.h"
#include "screens/reminders/abstract_mobile_notification.h"

namespace Packages::LocalNotification {

/// Reminders on one notification channel.
class AndroidMobileNotification : public AbstractMobileNotification {
 public:
  /// Asks for the permission without waiting: the system drops reminders that it may not show.
  void RegisterNotification() override;
  void CancelNotification(int id) override;
  void CancelNotificationAll() override;
  void SetNotification(const NotificationData& data) override;
  void CheckThatAppOpenByNotification() override;

 private:
  void LogReceived(const platform::SentNotification& received);
};

}  // namespace Packages::LocalNotification
