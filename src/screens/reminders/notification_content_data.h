#pragma once

#include <string>
#include <vector>

#include "screens/reminders/mobile_notification_manager.h"

namespace game {

/// Builds the game's reminders once a launch, a few seconds after its object is activated.
class NotificationContentData : public engine::Component {
 public:
  using NotificationDataJson = Packages::LocalNotification::NotificationDataJson;

  /// The authored entries with the game's texts, shuffled, repeated, and spaced by the remote
  /// interval. An entry beyond the last text keeps its own.
  std::vector<NotificationDataJson> Setup() const;
  /// Adds them to the manager's pending list.
  void ScheduleNotification();

  // Set in the scene.
  engine::Handle<Packages::LocalNotification::MobileNotificationManager> mobileNotificationManager;
  std::vector<NotificationDataJson> notificationDatas;

  std::vector<std::string> notifcationTexts;

 private:
  void OnEnable() override;

  engine::Routine Prepare();
  void OnOpenedFromReminder(const std::string& /*data*/) {}

  bool prepared_ = false;
};

}  // namespace game
