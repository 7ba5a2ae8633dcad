/*
 * Hands what a platform back end reports to the manager's static function, which raises it for the
 * listeners.
 */
#include "screens/reminders/abstract_mobile_notification.h"

#include "screens/reminders/mobile_notification_manager.h"

namespace Packages::LocalNotification {

void AbstractMobileNotification::OnAppFromByNotification(const std::string& eventName) {
  MobileNotificationManager::OnAppFromByNotification(eventName);
}

}  // namespace Packages::LocalNotification
