#pragma once

#include <chrono>
#include <string>

namespace Packages::LocalNotification {

/// One reminder, ready to be scheduled.
struct NotificationData {
  /// As JSON text.
  std::string ToString() const;

  std::string title;
  std::string text;
  std::string smallIcon;
  std::string largeIcon;
  std::string data;
  /// The delay from the moment of scheduling.
  std::chrono::seconds timeSpan{0};
};

/// A reminder as it is authored.
struct NotificationDataJson {
  NotificationData GetNotificationData() const;
  /// As JSON text.
  std::string ToString() const;

  std::string title;
  std::string text;
  std::string smallIcon;
  std::string largeIcon;
  std::string data;
  int timeInSec = 0;
};

}  // namespace Packages::LocalNotification
