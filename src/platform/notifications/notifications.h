#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "engine/core/event.h"

namespace platform {

struct NotificationChannel {
  enum class Importance { None = 0, Low = 2, Default = 3, High = 4 };

  std::string id;
  std::string name;
  Importance importance = Importance::Default;
  std::string description;
};

struct Notification {
  enum class Style { None, BigText };

  std::string title;
  std::string text;
  std::string smallIcon;
  std::string largeIcon;
  std::chrono::system_clock::time_point fireTime;
  Style style = Style::None;
  /// Handed back to the app when the player opens it from this notification.
  std::string intentData;
};

/// A notification that the system has accepted.
struct SentNotification {
  int id = 0;
  std::string channel;
  Notification notification;
};

enum class NotificationStatus { Unknown, Scheduled, Delivered };

/// The system's local notifications. Main thread only.
class Notifications {
 public:
  virtual ~Notifications() = default;

  virtual bool HasPermission(const std::string& permission) const = 0;
  /// Asks the player and returns at once.
  virtual void RequestPermission(const std::string& permission) = 0;
  virtual void RegisterChannel(const NotificationChannel& channel) = 0;

  /// Schedules the notification and returns its id.
  virtual int Send(const Notification& notification, const std::string& channel) = 0;
  virtual NotificationStatus Status(int id) const = 0;
  virtual void Cancel(int id) = 0;
  virtual void CancelAll() = 0;

  /// The notification that the player last opened the app from.
  virtual std::optional<SentNotification> LastIntent() const = 0;

  /// Raised when a notification falls due.
  engine::Event<const SentNotification&> Received;
};

}  // namespace platform
