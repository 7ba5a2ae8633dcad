#include "screens/reminders/notification_content_data.h"

#include <limits>

#include <fmt/format.h>

#include "engine/core/debug.h"
#include "engine/core/random.h"
#include "monetisation/game_glue/bvsdk_manager.h"

namespace game {

using namespace engine;
using Packages::LocalNotification::MobileNotificationManager;

namespace {

constexpr const char* kTexts[] = {
    "I am cold 🥶❄️ , come back and stitch me some clothes 🧶🪡",
    "The Threads 🧵 will not sort themselves 🧵, Help ! 🥺😭",
    "Your brain 🧠 needs some puzzles 🧩 🪢 now !   ",
    "Do you want to increase your IQ 🧠 or not ? 🧵🪡",
};
constexpr int kRounds = 7;
constexpr int kSecondsPerHour = 3600;
constexpr float kStartDelay = 5;
constexpr float kPollInterval = 1;

template <class T>
void Shuffle(std::vector<T>& entries) {
  const int count = static_cast<int>(entries.size());
  for (int k = count; k > 1; --k) std::swap(entries[Random::Range(0, count)], entries[k - 1]);
}

/// An interval of nothing, or one so long that the last delay wraps round, would fire every
/// reminder at once.
int UsableInterval(int hours, int reminders) {
  const int longest = std::numeric_limits<int>::max() / kSecondsPerHour / std::max(reminders, 1);
  return hours > 0 && hours <= longest ? hours : BVSDKManager::kDefaultReminderIntervalHours;
}

}  // namespace

std::vector<NotificationContentData::NotificationDataJson> NotificationContentData::Setup() const {
  std::vector<NotificationDataJson> round = notificationDatas;
  for (std::size_t i = 0; i < std::min(round.size(), notifcationTexts.size()); ++i) {
    round[i].text = notifcationTexts[i];
  }
  Shuffle(round);

  std::vector<NotificationDataJson> reminders;
  for (int i = 0; i < kRounds; ++i) reminders.insert(reminders.end(), round.begin(), round.end());

  const int remoteHours = BVSDKManager::INSTANCE()->localNotificationIntervalTimeHoursValue;
  Debug::Log(fmt::format("--timer--after wait for rc-- {}", remoteHours));
  const int hours = UsableInterval(remoteHours, static_cast<int>(reminders.size()));
  int delay = 0;
  for (auto& reminder : reminders) reminder.timeInSec = delay += hours * kSecondsPerHour;
  return reminders;
}

void NotificationContentData::ScheduleNotification() {
  for (const NotificationDataJson& reminder : Setup()) {
    mobileNotificationManager->AddToNotificationList(reminder.GetNotificationData());
  }
}

// Every remote-config result switches this object off and on, which ends a routine that is still
// waiting. So it starts here, and not only once in OnStart.
void NotificationContentData::OnEnable() {
  if (!prepared_) StartRoutine(Prepare());
}

Routine NotificationContentData::Prepare() {
  co_await Seconds(kStartDelay);
  notifcationTexts.assign(std::begin(kTexts), std::end(kTexts));
  const bool active = BVSDKManager::INSTANCE()->local_push_notification_activeValue;
  Debug::Log(fmt::format("local_push_notification_active: {}", active ? "True" : "False"));
  MobileNotificationManager::onAppFromByNotification().Add(
      *this, &NotificationContentData::OnOpenedFromReminder);
  mobileNotificationManager->Init();

  // From here on the object outlives its scene, and the scene's SDK manager may be gone a while.
  do {
    co_await Seconds(kPollInterval);
  } while (!MobileNotificationManager::IsNotifiationManagerAvailable() ||
           !BVSDKManager::INSTANCE());
  mobileNotificationManager->ClearList();
  ScheduleNotification();
  prepared_ = true;
}

}  // namespace game
