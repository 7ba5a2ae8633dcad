/*
 * Turns a remote-config result into the manager's public fields. Success and failure take the same
 * path: a routine waits, wraps the available texts in a RemoteValues, and passes it to one reader
 * for each group of settings. The readers supply the defaults, so an empty set of texts is valid
 * input.
 */
#include "engine/core/debug.h"
#include "monetisation/game_glue/bvsdk_manager.h"
#include "monetisation/game_glue/remote_values.h"
#include "sdk_core/firebase/services/i_firebase_remote_config_service.h"
#include "sdk_core/runtime/base/text.h"
#include "sdk_core/runtime/container/core.h"

namespace game {

using namespace engine;
using Halvex::Format;

namespace {

constexpr float kReadDelay = 1;

// Hands the value back, so that a read can be logged in the middle of an assignment.
template <class T>
T Logged(std::string_view label, T value) {
  Debug::Log(Format("{0}: {1}", label, value));
  return value;
}

int ReadInt(const RemoteValues& values, std::string_view key, int fallback) {
  return Logged(key, values.Int(key, fallback));
}

// Switches are on by default: only a text that parses as false turns one off.
bool ReadSwitch(const RemoteValues& values, std::string_view key) {
  return Logged(key, values.Bool(key, true));
}

// Also stores the default list as text in `fallbackText`. With a default of {3, 5, 8} and no
// remote text, "3,5,8" is logged and parsed back into the same list. The log shows the text before
// parsing, so a remote "3,x" appears there although the default list is returned.
std::vector<int> ReadList(const RemoteValues& values, std::string_view key,
                          const std::vector<int>& fallback, std::string& fallbackText) {
  fallbackText = RemoteValues::ListText(fallback);
  return RemoteValues::ParseList(Logged(key, values.Text(key, fallbackText)), fallback);
}

}  // namespace

void BVSDKManager::OnRemoteConfigLoadingSucceeded() {
  Debug::Log("RC Fetch Sucessfully");
  // Set before the read that depends on it, and never cleared here. After one success, a later
  // failed load therefore still reads the service's config instead of the bare defaults.
  isFirebaseInitialized = true;
  SetRemoteOrLocalValues(false);
}

void BVSDKManager::OnRemoteConfigLoadingFailed() {
  Debug::Log("RC Fetch Failed...!!!");
  SetRemoteOrLocalValues(true);
}

// `isLocal` only reaches the log lines. What is actually read depends on isFirebaseInitialized and
// on the service.
void BVSDKManager::SetRemoteOrLocalValues(bool isLocal) {
  Debug::Log(Format("RC Fetch isLocal: {0}", isLocal));
  StartRoutine(GetUniversalData(isLocal));
}

Routine BVSDKManager::GetUniversalData(bool isLocal) {
  co_await Seconds(kReadDelay);
  // Looked up after the wait, not before it, so the pointer isn't held across the suspension. If
  // there is no service, the empty set makes each reader fall back.
  const auto* service = Halvex::Core::GetService<Halvex::Firebase::IFirebaseRemoteConfigService>();
  const RemoteValues values(isFirebaseInitialized && service ? service->RemoteConfig()
                                                             : RemoteValues::Texts());
  ReadPacing(values);
  ReadAdRules(values);
  ReadReminders(values);
  ReadAutoFill(values);
  Debug::Log(Format("Loading Scene with Local Values : {0}", isLocal));
}

void BVSDKManager::ReadPacing(const RemoteValues& values) {
  interstitialInterval_secsValue =
      ReadInt(values, "interstitial_interval_secs_stitch_game", kDefaultStitchGameInterval);
  // Doesn't use ReadInt, which logs under the key itself: here the label ends in "Value" and the
  // key doesn't.
  interstitial_interval_sort_gameValue =
      Logged("interstitial_interval_sort_gameValue",
             values.Int("interstitial_interval_sort_game", kDefaultSortGameInterval));
  threadStichSpeedValue = ReadInt(values, "thread_stich_speed", kDefaultThreadStitchSpeed);
}

void BVSDKManager::ReadAdRules(const RemoteValues& values) {
  interstitialDisplayLevel = ReadList(values, "interstitial_display_level_complete",
                                      InterstitialDisplayLevel_Default, levelData_Default);
  interstitialDisplayLevel_Challenge =
      ReadList(values, "interstitial_display_level_complete_challenge",
               InterstitialDisplayLevel_Default_Challenge, levelData_Default_Challenge);
  is_is_rv_is_delay_secsValue = ReadInt(values, "is_is_rv_is_delay_secs", kDefaultAdDelaySeconds);
  // Replaces the initial wait of 20 even when no remote value exists: the default of 60 then
  // applies, and IsInterstitalAdTimeMatch first holds at 61 seconds.
  AD_WAIT_TIME = is_is_rv_is_delay_secsValue;
  ad_logic_1Value = ReadSwitch(values, "ad_logic_1");
  ad_logic_2Value = ReadSwitch(values, "ad_logic_2");
}

void BVSDKManager::ReadReminders(const RemoteValues& values) {
  local_push_notification_activeValue = ReadSwitch(values, "local_push_notification_active");
  // In a reloaded scene it is a duplicate, and destroys itself when it wakes.
  if (loacl_push_notification_obj) {
    // Switching off first makes an object that is already active go through a new activation. If
    // the remote switch is off, it simply stays inactive.
    loacl_push_notification_obj->SetActive(false);
    loacl_push_notification_obj->SetActive(local_push_notification_activeValue);
  }
  localNotificationIntervalTimeHoursValue =
      values.Int("local_notification_interval_time_hours", kDefaultReminderIntervalHours);
}

void BVSDKManager::ReadAutoFill(const RemoteValues& values) {
  // A reference to the shared count, not a copy: the assignment at the end changes it for other
  // users of Constants, and makes it the fallback of the next read. After a remote 5, a later
  // result without the key keeps 5.
  int& defaultAutoFillCount = Generic::Constants::defaultAutoFillCount();
  // A refill of no charges would pay nothing, and its offer would come straight back.
  const int allocation = values.Int("rv_auto_fill_allocation", defaultAutoFillCount);
  // Zero and negative numbers parse well, so the fallback inside Int doesn't catch them. A remote
  // 0 is warned about here, and the current default stays.
  if (allocation < 1) {
    Debug::LogWarning(Format(
        "rv_auto_fill_allocation: {0} is fewer than one charge, and is ignored", allocation));
  }
  rv_auto_fill_allocationValue =
      Logged("rv_auto_fill_allocation", allocation < 1 ? defaultAutoFillCount : allocation);
  defaultAutoFillCount = Logged("defaultAutoFillCount", rv_auto_fill_allocationValue);
}

}  // namespace game
