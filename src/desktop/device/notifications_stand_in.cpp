/*
 * Stands in for the platform's notifications by journalling requests and remembering when each
 * notification is due. Send hands out an id and stores the due time under it; Status later
 * compares that time with the wall clock, so no timer or thread is involved. Cancelling removes
 * the entry, after which the id is unknown. Permissions and due times live only as long as the
 * object, while the notification that opened the app comes from the handset's profile.
 */
#include <set>

#include "desktop/device/device_stand_ins.h"
#include "engine/core/time.h"
#include "platform/notifications/notifications.h"
#include "platform/platform.h"

namespace desktop {
namespace {

using platform::Notification;
using platform::NotificationStatus;

/// Keeps the schedule but shows nothing: a desktop game that is closed can't be woken.
class RecordedNotifications final : public platform::Notifications {
 public:
  explicit RecordedNotifications(Handset& handset) : handset_(handset) {}

  bool HasPermission(const std::string& permission) const override {
    return granted_.contains(permission);
  }

  // Grants at once, whatever the name, so HasPermission is true for it from the next call on.
  void RequestPermission(const std::string& permission) override {
    Record("RequestPermission", {permission});
    granted_.insert(permission);
  }

  void RegisterChannel(const platform::NotificationChannel& channel) override {
    Record("RegisterChannel",
           {channel.id, channel.name, static_cast<int>(channel.importance), channel.description});
  }

  int Send(const Notification& notification, const std::string& channel) override {
    // Rounded to whole seconds below: 90.6 seconds are recorded as 91, and a time already past
    // gives a negative number or zero.
    const auto delay = notification.fireTime - engine::Time::WallClock();
    Record("Send", {channel, JournalValue::Object({
                                 {"title", notification.title},
                                 {"text", notification.text},
                                 {"smallIcon", notification.smallIcon},
                                 {"largeIcon", notification.largeIcon},
                                 {"delaySeconds", round<std::chrono::seconds>(delay).count()},
                                 {"bigText", notification.style == Notification::Style::BigText},
                                 {"intentData", notification.intentData},
                             })});
    // Ids start at 1 and aren't reused, even after CancelAll, so an old id can't come to mean a
    // newer notification.
    dueTimes_[++lastId_] = notification.fireTime;
    return lastId_;
  }

  NotificationStatus Status(int id) const override {
    const auto found = dueTimes_.find(id);
    if (found == dueTimes_.end()) return NotificationStatus::Unknown;
    // A notification due exactly now counts as delivered.
    return found->second > engine::Time::WallClock() ? NotificationStatus::Scheduled
                                                     : NotificationStatus::Delivered;
  }

  // The call is journalled even when the id is unknown, in which case erase does nothing.
  void Cancel(int id) override {
    Record("Cancel", {id});
    dueTimes_.erase(id);
  }

  void CancelAll() override {
    Record("CancelAll", {});
    dueTimes_.clear();
  }

  std::optional<platform::SentNotification> LastIntent() const override {
    // Read afresh on each call, so a profile set later takes effect. Only the intent data is
    // filled in; the other fields keep their defaults.
    const auto intentData = handset_.Profile().openedFromNotification;
    if (!intentData) return std::nullopt;
    return platform::SentNotification{.notification = {.intentData = *intentData}};
  }

 private:
  void Record(std::string_view call, const std::vector<JournalValue>& args) {
    handset_.journal.Record("Notifications", call, args);
  }

  Handset& handset_;
  std::set<std::string> granted_;
  std::map<int, std::chrono::system_clock::time_point> dueTimes_;
  int lastId_ = 0;
};

}  // namespace

void InstallNotifications(Handset& handset) {
  platform::Provide<platform::Notifications>(std::make_shared<RecordedNotifications>(handset));
}

}  // namespace desktop
