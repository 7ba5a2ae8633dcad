#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/game_object.h"
#include "game_services/common/constants.h"
#include "game_services/common/first_to_wake.h"
#include "platform/analytics/event_parameters.h"

namespace game {

class RemoteValues;

/// The game's one way to the publisher's SDK: reward offers, remote values and analytics. It lives
/// on the main object, so nothing here runs before the player has consented. Main thread only.
class BVSDKManager : public Generic::FirstToWake<BVSDKManager> {
 public:
  static constexpr int kDefaultStitchGameInterval = 90;
  static constexpr int kDefaultSortGameInterval = 120;
  static constexpr int kDefaultThreadStitchSpeed = 3;
  static constexpr int kDefaultAdDelaySeconds = 60;
  static constexpr int kDefaultReminderIntervalHours = 16;

  /// The running manager; null before it wakes and after its scene has gone.
  static engine::Handle<BVSDKManager> INSTANCE() { return Existing(); }

  /// Offers a reward. The game shows no ad for it: `onComplete` runs before this returns.
  void DisplayRV(std::string_view placement, const engine::Action& onComplete);
  void ShowRewardAds(std::string_view placement, const engine::Action& onComplete);

  /// The places where an interstitial or a banner would go. None of them requests one.
  void DisplayInterstitial(int levelIndex);
  void DisplayInterstitial_Challenge(int levelIndex);
  void ShowInterstatial_OnLevelComplete(int /*index*/) {}
  void ShowInterstatial_OnChallengeLevelComplete(int /*index*/) {}
  void ShowInterstitial_OnTimeInterval(std::string_view /*placement*/) {}
  void ShowInterstitialAd(std::string_view /*placement*/) {}
  void ShowBanner(bool /*showBanner*/) {}
  void HideBanner();

  bool IsInterstitialReady(const std::string& placement) const;
  /// Whether the last full-screen ad is long enough ago for another.
  bool IsInterstitalAdTimeMatch() const { return AD_WAIT_TIME < TimeSeconds; }
  /// Stops the background music, or resumes it if the player's setting allows.
  void EnableDisabeBGSound(bool isEnable);

  /// Sends an event to the SDK's analytics service, the play-analytics SDK and the social SDK.
  void LogEvent(const std::string& eventName);
  void LogEvent(const std::string& eventName, const std::string& eventParameter1,
                const std::string& eventValue1);
  void LogEvent(const std::string& eventName, const std::string& eventParameter1,
                const std::string& eventValue1, const std::string& eventParameter2,
                const std::string& eventValue2);
  /// These two leave the play-analytics SDK out.
  void Event_StageLevelStart(const std::string& stage, const std::string& level);
  void Event_StageLevelEnd(const std::string& stage, const std::string& level);

  /// Counts a finished ad, reports the milestones, and lets the music go on.
  void AdWatched();
  void Event_AdWatched(const std::string& eventName);

  // Set in the scene.
  engine::Handle<engine::GameObject> loacl_push_notification_obj;
  std::vector<int> InterstitialDisplayLevel_Default;
  std::vector<int> InterstitialDisplayLevel_Default_Challenge;

  /// Seconds since the last full-screen ad closed.
  int TimeSeconds = 0;
  /// Seconds that must pass after an ad.
  int AD_WAIT_TIME = 20;
  /// Ads watched since this manager woke.
  int counter = 0;
  /// True once a remote-config load has succeeded.
  bool isFirebaseInitialized = false;

  // Remote values. Each holds its default until one second after a remote-config result.
  int interstitialInterval_secsValue = kDefaultStitchGameInterval;
  int interstitial_interval_sort_gameValue = kDefaultSortGameInterval;
  /// Seconds over which one colour's stitches are spread.
  int threadStichSpeedValue = kDefaultThreadStitchSpeed;
  std::vector<int> interstitialDisplayLevel;
  std::string levelData_Default;
  std::vector<int> interstitialDisplayLevel_Challenge;
  std::string levelData_Default_Challenge;
  int is_is_rv_is_delay_secsValue = kDefaultAdDelaySeconds;
  bool ad_logic_1Value = true;
  bool ad_logic_2Value = true;
  bool local_push_notification_activeValue = true;
  int localNotificationIntervalTimeHoursValue = kDefaultReminderIntervalHours;
  int rv_auto_fill_allocationValue = Generic::Constants::defaultAutoFillCount();

 private:
  void OnWake() override;
  void OnEnable() override;
  void OnStart() override { InitializeBVSDK(); }
  void OnDisable() override { adSubscriptions_.RenewLifetime(); }

  void InitializeBVSDK();
  void UpdateTimes() { ++TimeSeconds; }
  void OnAdFinished();
  void OnAdAbandoned();

  void OnRemoteConfigLoadingSucceeded();
  void OnRemoteConfigLoadingFailed();
  void SetRemoteOrLocalValues(bool isLocal);
  engine::Routine GetUniversalData(bool isLocal);
  void ReadPacing(const RemoteValues& values);
  void ReadAdRules(const RemoteValues& values);
  void ReadReminders(const RemoteValues& values);
  void ReadAutoFill(const RemoteValues& values);

  void OnTokenReceived();

  engine::Lifetime adSubscriptions_;
  bool musicStoppedForAd_ = false;
};

}  // namespace game
