#pragma once

#include <string>
#include <vector>

#include "screens/reminders/abstract_mobile_notification.h"

namespace Packages::LocalNotification {

/// Holds the pending reminders: schedules them whenever the app goes to the background, and cancels
/// them when it comes back. A second manager destroys its own object.
class MobileNotificationManager : public engine::Component {
 public:
  static engine::Handle<MobileNotificationManager> Instance();
  /// True from the first Init of this launch on.
  static bool IsNotifiationManagerAvailable();

  /// Raised with a reminder's intent data when the player opened the app from it.
  static engine::Event<const std::string&>& onAppFromByNotification();
  static void OnAppFromByNotification(const std::string& data);

  /// Adds the back end and keeps the object across scenes. Only the first call of a launch counts.
  void Init();
  bool IsInitialized() const;

  /// These two do nothing before Init.
  void AddToNotificationList(NotificationData data);
  void SetNotification(const NotificationData& data);
  void ClearList() { notificationDataList.clear(); }

 private:
  void OnWake() override;
  void OnPause(bool paused) override;

  engine::Routine Register();
  void WelcomeBack();

  engine::Handle<AbstractMobileNotification> abstractMobileNotification;
  std::vector<NotificationData> notificationDataList;
};

}  // namespace Packages::LocalNotification
