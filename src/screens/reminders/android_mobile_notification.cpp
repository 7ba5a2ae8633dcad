/*
 * Puts reminders on the system's notification service through one channel. The manager registers
 * first, then sends its reminders on pause, and on return cancels them and asks whether one of
 * them opened the app. The reminder's data travels in the intent behind a fixed prefix, which is
 * how it is recognised on the way back.
 */
#include "screens/reminders/android_mobile_notification.h"

#include <fmt/format.h>

#include "engine/core/debug.h"
#include "engine/core/time.h"
#include "platform/platform.h"

namespace Packages::LocalNotification {
namespace {

using engine::Debug;

constexpr char kChannelId[] = "channel_id_001";
constexpr char kPermission[] = "android.permission.POST_NOTIFICATIONS";
constexpr char kIntentPrefix[] = "data:";

platform::Notifications& Center() { return platform::Get<platform::Notifications>(); }

}  // namespace

void AndroidMobileNotification::RegisterNotification() {
  if (!Center().HasPermission(kPermission)) Center().RequestPermission(kPermission);
  // Must come before the first Send, which names this channel: Android 8 and later do not show a
  // notification whose channel does not exist.
  Center().RegisterChannel({.id = kChannelId,
                            .name = "Default Channel",
                            .importance = platform::NotificationChannel::Importance::Default,
                            .description = "Generic notifications"});
  Center().Received.Add(*this, &AndroidMobileNotification::LogReceived);
  // Ends the wait in the manager's Register. Together the two flags let its OnPause do its work.
  isInitialized = true;
  isPermissionGranted = true;
}

void AndroidMobileNotification::CancelNotification(int id) {
  try {
    Center().Cancel(id);
  } catch (const std::exception& error) {
    Debug::LogError(error.what());
  }
  // Reached even when Cancel throws, since the error is caught above; the id is forgotten either
  // way.
  std::erase(notificationsIds, id);
}

void AndroidMobileNotification::CancelNotificationAll() {
  Center().CancelAll();
  notificationsIds.clear();
}

void AndroidMobileNotification::SetNotification(const NotificationData& data) {
  // The delay counts from this call: a `timeSpan` of 3600 seconds fires one hour from now, not one
  // hour after the reminder was built.
  const int id = Center().Send({.title = data.title,
                                .text = data.text,
                                .smallIcon = data.smallIcon,
                                .largeIcon = data.largeIcon,
                                .fireTime = engine::Time::WallClock() + data.timeSpan,
                                .style = platform::Notification::Style::BigText,
                                .intentData = kIntentPrefix + data.data},
                               kChannelId);
  Center().Status(id);
}

void AndroidMobileNotification::CheckThatAppOpenByNotification() {
  try {
    const auto opener = Center().LastIntent();
    if (!opener) return;
    const std::string& intentData = opener->notification.intentData;
    // The prefix is sent even with empty data, so a bare "data:" means there is nothing to report.
    // Otherwise listeners get the string with its prefix, such as "data:gift".
    if (!intentData.empty() && intentData != kIntentPrefix) OnAppFromByNotification(intentData);
  } catch (const std::exception& error) {
    Debug::LogError(error.what());
    // Unlike a failed cancel, this failure is logged and still reaches the caller.
    throw;
  }
}

void AndroidMobileNotification::LogReceived(const platform::SentNotification& received) {
  Debug::Log(fmt::format(
      "Notification received : {}\n\n Notification received: \n .Title: {}\n .Body: {}"
      "\n .Channel: {}",
      received.id, received.notification.title, received.notification.text, received.channel));
}

}  // namespace Packages::LocalNotification
