/*
 * Turns an authored reminder into a schedulable one, and either kind into JSON through one helper
 * that differs just in the delay's key.
 */
#include "screens/reminders/notification_data.h"

#include <nlohmann/json.hpp>

namespace Packages::LocalNotification {
namespace {

// The ordered type keeps the keys as listed. Text that is not valid UTF-8 makes `dump` throw.
std::string ToJson(const NotificationData& reminder, const char* delayName) {
  return nlohmann::ordered_json{
      {"title", reminder.title},         {"text", reminder.text},
      {"smallIcon", reminder.smallIcon}, {"largeIcon", reminder.largeIcon},
      {"data", reminder.data},           {delayName, reminder.timeSpan.count()},
  }
      .dump();
}

}  // namespace

std::string NotificationData::ToString() const { return ToJson(*this, "timeSpan"); }

NotificationData NotificationDataJson::GetNotificationData() const {
  // Filled by position, so the order must match the fields of NotificationData.
  return {title, text, smallIcon, largeIcon, data, std::chrono::seconds(timeInSec)};
}

std::string NotificationDataJson::ToString() const {
  return ToJson(GetNotificationData(), "timeInSec");
}

}  // namespace Packages::LocalNotification
