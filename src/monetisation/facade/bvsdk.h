#pragma once

#include <string>
#include <string_view>

#include "engine/core/task.h"
#include "engine/scene/component.h"
#include "monetisation/facade/common/sdk_events.h"
#include "sdk_core/privacy/consent/consent_types.h"

namespace Tenvora::Brevio {

class AnalyticsTracker;
class AppsFlyerProvider;
class BannerMechanism;
class DeviceRegionMechanism;
class IAdsProvider;
class InterstitialMechanism;
class RewardedMechanism;

/// The publisher's ad layer as a game sees it: starts attribution, the social SDK and ad mediation
/// in their order, answers parameters, and shows ads. A call that needs the component starts it.
/// Once that is destroyed, every call does nothing and answers false or "". Main thread only.
class BVSDK final : public engine::Component, public SdkEvents {
 public:
  /// Only the first call does anything.
  static void StartBVSDK();
  /// Null after destruction.
  static BVSDK* Instance();
  /// True from the moment that the mediation provider is made.
  static bool InitializationComplete();

  /// The remote value unless that is "", else the local one, else "".
  static std::string GetParameter(std::string_view key);
  static std::string GetRemoteParameter(std::string_view key);
  static std::string GetLocalParameter(std::string_view key);
  static std::string GetAppId();

  static bool IsInterstitialReady(const std::string& placement);
  static void ShowInterstitial(const std::string& placement);
  static void StartCachingInterstitial();

  /// With `withCP`, a cross-promotion ad is loaded when there is no other.
  static bool IsRewardedReady(const std::string& placement, bool withCP);
  /// VideoSuccessEvent, VideoCancelEvent or VideoFailEvent follows.
  static void ShowRewarded(const std::string& placement);
  /// Whether a mediated video is on screen.
  static bool IsRewardedShowed();
  /// Reports that the game wanted to offer a video and had none.
  static void TrackNoRewardedVideo(const std::string& placement);

  static void ShowBanner();
  static void HideBanner();

  /// Switches interstitials and banners off, for this run or for good.
  static void DisableAds(bool permanent);

  /// Asks for the privacy-policy and analytics consents; done when the answer is in.
  static engine::Task<> ShowConsent();
  /// In review mode, asks once a run for the advertising-identifier consent.
  static void SetReviewMode(bool reviewMode);

  static void ShowWifiSettings();
  static void ShowFPSCounter();
  static void HideFPSCounter();
  /// The device's country as two letters, or "" when it is not known.
  static std::string GetDeviceRegion();

 protected:
  void OnPause(bool paused) override;
  void OnDestroy() override;

 private:
  /// The component, for a call that may show an ad: warns when consent is still open.
  static BVSDK* InstanceForAds();

  void Begin();
  void OnCoreInitialization();
  void OnCoreDeinitialization();
  void FollowRemoteConfig();
  void OnFirebaseRemoteConfigInitializedSuccessfulEvent();
  void OnRemoteConfigResult(bool succeeded);

  void OnConsentChanged(Halvex::Privacy::ConsentType, Halvex::Privacy::ConsentStatus);
  void CheckAndInitProviders();
  void StartAttribution();
  void CreateBannerMechanism();
  void StartAdsWhenDue();
  void StartSocialNetwork();
  void ApplySocialNetworkPrivacy();

  engine::Routine WaitBeforeInitAdsProvider();
  void InitAds();
  void RelayAdEvents();

  engine::Handle<InterstitialMechanism> interstitialMechanism_;
  engine::Handle<RewardedMechanism> rewardedMechanism_;
  engine::Handle<BannerMechanism> bannerMechanism_;
  engine::Handle<AnalyticsTracker> analyticsTracker_;
  engine::Handle<AppsFlyerProvider> appsFlyer_;
  engine::Handle<IAdsProvider> adsProvider_;
  engine::Handle<DeviceRegionMechanism> deviceRegionMechanism_;
  engine::Handle<engine::GameObject> fpsCounterGO_;

  bool isFirstSession_ = false;
  bool noAds_ = false;
  /// A fetch has ended, one way or the other, since the core came up.
  bool remoteConfigAnswered_ = false;
  bool adsInitialized_ = false;
  bool isFbInitStarted_ = false;
  bool isFbCcpaSet_ = false;
  bool reviewPopupShowed_ = false;
  bool isPaused_ = false;
};

}  // namespace Tenvora::Brevio
