#include "monetisation/facade/mediation/iron_source_provider.h"

#include <cmath>
#include <utility>

#include "engine/core/time.h"
#include "engine/storage/prefs.h"
#include "monetisation/facade/common/components.h"
#include "monetisation/facade/common/consents.h"
#include "monetisation/facade/common/parameters.h"
#include "monetisation/facade/common/pref_keys.h"
#include "monetisation/facade/mediation/iron_source_ad_quality.h"
#include "monetisation/facade/tracking/ad_impression_tracker.h"
#include "platform/analytics/attribution.h"
#include "platform/device/device.h"
#include "platform/java/java.h"
#include "platform/platform.h"
#include "sdk_core/firebase/services/i_firebase_service.h"
#include "sdk_core/runtime/container/core.h"
#include "sdk_core/runtime/logging/log.h"
#include "sdk_core/runtime/threading/thread_utility.h"

namespace Tenvora::Brevio {

using namespace Halvex;
using engine::Prefs;

namespace {

constexpr const char* kNetworkName = "IronSource";
/// The attribution SDK's code for this mediation network.
constexpr int kMediationNetworkCode = 2;
constexpr int kCustomSegmentPairs = 3;
constexpr double kLoadTimeoutSeconds = 5;
constexpr float kBannerPollSeconds = 1;
/// Some networks report the reward only after the video has closed.
constexpr float kRewardGraceSeconds = 1;

void WarnWithoutAdvertisingConsent() {
  if (StatusOf(ConsentType::AdvertisingIdentifier) != ConsentStatus::Granted) {
    Log::Warning("Advertising identifier consent not granted!");
  }
}

void AddToCounter(std::string_view key, int amount) {
  const std::int64_t count = std::int64_t{Prefs::GetInt(key)} + amount;
  if (std::in_range<int>(count)) Prefs::SetInt(key, static_cast<int>(count));
}

platform::AdSegment BuildSegment() {
  platform::AdSegment segment;
  for (int n = 1; n <= kCustomSegmentPairs; ++n) {
    const std::string name = Parameters::Get(Format("ironsource_custom_segment_name_{0}", n));
    const std::string value = Parameters::Get(Format("ironsource_custom_segment_value_{0}", n));
    if (!name.empty() && !value.empty()) segment.emplace_back(name, value);
  }
  segment.emplace_back("RAMMemory", ToText(platform::Get<platform::Device>().MemoryMegabytes()));
  if (Prefs::HasKey(PrefKeys::kAdSource)) {
    std::string source = Prefs::GetString(PrefKeys::kAdSource);
    std::erase_if(source, [](char c) { return c == '-' || c == '_' || c == ' '; });
    segment.emplace_back("AdSource", source);
  }
  return segment;
}

/// No options: the audience network may process the player's data without limits.
void ClearDataProcessingOptions() {
  using platform::JavaClass;
  const auto noOptions = JavaClass("java.lang.reflect.Array")
                             .CallStatic<platform::JavaObject>(
                                 "newInstance", JavaClass("java.lang.String").Object(), 0);
  JavaClass("com.facebook.ads.AdSettings")
      .CallStatic("setDataProcessingOptions", noOptions, /*country=*/0, /*state=*/0);
}

platform::EventParameters AnalyticsParametersOf(const platform::AdImpression& impression) {
  return {{"ad_platform", "ironSource"},
          {"ad_source", impression.adNetwork},
          {"ad_format", impression.adUnit},
          {"ad_unit_name", impression.placement},
          {"currency", "USD"},
          {"value", *impression.revenue}};
}

void ReportToAttribution(const platform::AdImpression& impression) {
  platform::Get<platform::Attribution>().LogAdRevenue({
      .monetizationNetwork = impression.adNetwork,
      .mediationNetwork = kMediationNetworkCode,
      .revenue = *impression.revenue,
      .currency = "USD",
      .parameters = {{"ad_format", impression.adUnit}, {"ad_unit_name", impression.instanceName}},
  });
}

}  // namespace

void IronSourceProvider::LoadFlag::Set() { requestTime_ = engine::Time::UnscaledNow(); }

IronSourceProvider::LoadFlag::operator bool() const {
  return requestTime_ && engine::Time::UnscaledNow() - *requestTime_ < kLoadTimeoutSeconds;
}

platform::AdMediation& IronSourceProvider::Sdk() { return platform::Get<platform::AdMediation>(); }

void IronSourceProvider::AtEndOfFrame(engine::Action action) {
  StartRoutine(After(engine::EndOfFrame(), std::move(action)));
}

void IronSourceProvider::Initialize(bool autoInterstitialCaching) {
  Log::Info("START Init IronSource");
  interstitialCaching_ = autoInterstitialCaching;
  const std::string appKey = Parameters::Required("IronSource_id");
  IronSourceAdQuality::Start(appKey);

  impressionTracker_ = AddChildWith<AdImpressionTracker>(*this);
  impressionTracker_->Initialize();

  LinkAnalytics();
  Core::InitializationSucceeded().Add(*this, &IronSourceProvider::LinkAnalytics);
  Core::WillDeinitialize().Add(*this, [this] { analyticsLink_.EndLifetime(); });

  Sdk().SegmentReceived.Add(*this, [](const std::string& segment) {
    Log::InfoFormat("IronSourceProvider :: onSegmentReceivedEvent :: {0}", segment);
  });
  Sdk().SetSegment(BuildSegment());

  Sdk().EnableClientSideCallbacks();
  Sdk().InitializationCompleted.Add(*this, &IronSourceProvider::CompleteIronSourceInitialization);
  Sdk().ImpressionReported.Add(*this, &IronSourceProvider::OnImpression);
  ListenToInterstitials();
  ListenToVideos();
  ListenToBanners();

  ApplyConsent();
  Sdk().SetUserId(platform::Get<platform::Attribution>().DeviceId());
  if (EqualsIgnoringCase(Parameters::Get("IS_TEST_SUITE_ON"), kTrue)) {
    Sdk().SetMetaData("is_test_suite", "enable");
  }
  Sdk().EnableNetworkStateTracking();
  Sdk().Initialize(appKey);
  Log::Info("END Init IronSource");
}

void IronSourceProvider::ApplyConsent() {
  if (consent_) ClearDataProcessingOptions();
  IronSourceAdQuality::SetUserConsent(consent_);
  Sdk().SetConsent(consent_);
  Sdk().SetMetaData("do_not_sell", consent_ ? "false" : "true");
}

void IronSourceProvider::CompleteIronSourceInitialization() {
  Log::Info("IronSourceProvider :: CompleteIronSourceInitialization");
  ironSourceInitialized_ = true;
  if (interstitialCaching_) AtEndOfFrame([this] { LoadInterstitial(); });
}

void IronSourceProvider::OnImpression(const platform::AdImpression& impression) {
  if (!impression.revenue) return;
  ThreadUtility::ExecuteOnMainThread(*this, [this, impression] {
    if (Parameters::Get("BVSDK_DISABLE_SENDING_IMPRESSION_DATA_IS") == kTrue) return;
    impressionTracker_->TrackImpression(impression.allFields, kNetworkName, impression.revenue);
  });
  toAnalytics_.Raise(AnalyticsParametersOf(impression));
  ReportToAttribution(impression);
}

void IronSourceProvider::LinkAnalytics() {
  analyticsLink_.RenewLifetime();
  const auto analytics = Core::GetService<Firebase::IFirebaseService>();
  if (!analytics) return;
  toAnalytics_.Add(analyticsLink_, [analytics](const platform::EventParameters& parameters) {
    analytics->LogEvent("ad_impression", parameters);
  });
}

// Interstitials

void IronSourceProvider::ListenToInterstitials() {
  auto& events = Sdk().interstitial;
  events.Ready.Add(*this, [this] {
    retryInterstitialAttempt_ = 0;
    whileCachingInterstitial_.Clear();
    InterstitialCachedSuccessfulEvent.Raise();
  });
  events.LoadFailed.Add(*this, &IronSourceProvider::OnInterstitialLoadFailed);
  events.Opened.Add(*this, [this] { InterstitialDisplayEvent.Raise(lastInterstitialPlacement_); });
  events.ShowSucceeded.Add(
      *this, [] { Log::Info("IronSourceProvider :: OnInterstitialAdShowSucceeded"); });
  events.ShowFailed.Add(*this, [this] { FinishInterstitial(AdFailEvent); });
  events.Clicked.Add(*this, [this] {
    Log::Info("IronSourceProvider :: OnInterstitialAdClicked");
    InterstitialClickedEvent.Raise();
  });
  events.Closed.Add(*this, [this] {
    Log::Info("IronSourceProvider :: OnInterstitialAdClosed");
    FinishInterstitial(EndOfAdEvent);
  });
}

void IronSourceProvider::StartCachingInterstitial() {
  WarnWithoutAdvertisingConsent();
  if (!Sdk().IsInterstitialLoaded()) LoadInterstitial();
}

bool IronSourceProvider::IsInterstitialReady(const std::string& placement) {
  if (!ironSourceInitialized_) return false;
  StartCachingInterstitial();
  return !Sdk().IsInterstitialCapped(placement) && Sdk().IsInterstitialLoaded();
}

void IronSourceProvider::ShowAdWithLocation(const std::string& placement) {
  if (!ironSourceInitialized_ || isAdShow_) return;
  WarnWithoutAdvertisingConsent();
  if (Sdk().IsInterstitialCapped(placement) || !Sdk().IsInterstitialLoaded()) {
    LoadInterstitial();
    return;
  }
  lastInterstitialPlacement_ = placement;
  isAdShow_ = true;
  Sdk().ShowInterstitial(placement);
}

void IronSourceProvider::LoadInterstitial() {
  if (!ironSourceInitialized_) return;
  WarnWithoutAdvertisingConsent();
  if (whileCachingInterstitial_) return;
  Log::Info("IronSourceProvider :: LoadInterstitial");
  GetInterstitialRequestEvent.Raise();
  whileCachingInterstitial_.Set();
  Sdk().LoadInterstitial();
}

void IronSourceProvider::OnInterstitialLoadFailed() {
  whileCachingInterstitial_.Clear();
  InterstitialCachedFailEvent.Raise();
  // The wait doubles with every second failure.
  const float seconds = std::exp2(static_cast<float>(++retryInterstitialAttempt_) / 2);
  StartRoutine(After(engine::UnscaledSeconds(seconds), [this] { LoadInterstitial(); }));
}

void IronSourceProvider::FinishInterstitial(const engine::Event<>& outcome) {
  if (!std::exchange(isAdShow_, false)) return;
  outcome.Raise();
  LoadInterstitial();
}

// Rewarded videos

void IronSourceProvider::ListenToVideos() {
  auto& events = Sdk().rewarded;
  events.AvailabilityChanged.Add(*this, [this](bool available) {
    Log::InfoFormat("IronSourceProvider :: VideoAvailabilityChangedEvent :: {0}", available);
    (available ? VideoCachedSuccessfulEvent : VideoCachedFailEvent).Raise();
  });
  events.Opened.Add(*this, [this] {
    Log::Info("IronSourceProvider :: RewardedVideoAdOpenedEvent");
    VideoDisplayEvent.Raise(lastRewardedPlacement_);
  });
  events.Started.Add(*this, [] { Log::Info("IronSourceProvider :: VideoStartEvent"); });
  events.Ended.Add(*this, [] { Log::Info("IronSourceProvider :: VideoEndEvent"); });
  events.Rewarded.Add(*this, [this](const std::string& rewardName) {
    Log::InfoFormat("IronSourceProvider :: RewardedVideoAdRewardedEvent :: {0}", rewardName);
    wasRewarded_ = true;
  });
  events.Closed.Add(*this, &IronSourceProvider::OnVideoClosed);
  events.ShowFailed.Add(*this, &IronSourceProvider::OnVideoShowFailed);
}

bool IronSourceProvider::IsVideoAvailable(const std::string& placement) {
  if (!ironSourceInitialized_) return false;
  WarnWithoutAdvertisingConsent();
  return Sdk().IsRewardedAvailable() && !Sdk().IsRewardedCapped(placement);
}

void IronSourceProvider::ShowVideo(const std::string& placement) {
  if (!ironSourceInitialized_) return;
  WarnWithoutAdvertisingConsent();
  Log::InfoFormat("IronSourceProvider :: ShowVideoForCoin :: {0}", placement);
  lastRewardedPlacement_ = placement;
  if (!IsVideoAvailable(placement)) {
    Log::Info("IronSourceProvider :: showRewardedVideo FAIL");
    FailVideo();
    return;
  }
  isVideoShowed_ = true;
  GetVideoRequestEvent.Raise();
  wasRewarded_ = false;
  AddToCounter(PrefKeys::kShowedVideos, 1);
  Sdk().ShowRewarded(placement);
  Log::Info("IronSourceProvider :: showRewardedVideo OK");
}

void IronSourceProvider::OnVideoClosed() {
  Log::Info("IronSourceProvider :: RewardedVideoAdClosedEvent");
  isVideoShowed_ = false;
  // What was earned by now is kept, even if the next video starts during the wait.
  StartRoutine(After(engine::UnscaledSeconds(kRewardGraceSeconds), [this, earned = wasRewarded_] {
    if (earned || wasRewarded_) {
      VideoSuccessEvent.Raise();
    } else {
      AddToCounter(PrefKeys::kCanceledVideos, 1);
      VideoCanceledEvent.Raise();
    }
  }));
}

void IronSourceProvider::OnVideoShowFailed() {
  Log::Info("IronSourceProvider :: VideoFailEvent");
  isVideoShowed_ = false;
  FailVideo();
  AddToCounter(PrefKeys::kShowedVideos, -1);
}

void IronSourceProvider::FailVideo() {
  AtEndOfFrame([this] { VideoFailEvent.Raise(lastRewardedPlacement_); });
}

// Banners

void IronSourceProvider::ListenToBanners() {
  auto& events = Sdk().banner;
  events.Loaded.Add(*this, &IronSourceProvider::OnBannerLoaded);
  events.LoadFailed.Add(*this, &IronSourceProvider::OnBannerLoadFailed);
  events.Clicked.Add(*this, [this] { ClickOnBannerEvent.Raise(kNetworkName); });
}

void IronSourceProvider::ShowBanner() {
  WarnWithoutAdvertisingConsent();
  bannerShowed_ = true;
  if (isBannerCaching_) return;
  if (!isBannerCached_) {
    LoadBanner();
    return;
  }
  isBannerVisible_ = true;
  BannerShowEvent.Raise();
  Sdk().DisplayBanner();
}

void IronSourceProvider::HideBanner() {
  bannerShowed_ = false;
  if (!isBannerCaching_ && isBannerCached_) TakeBannerOffScreen();
}

void IronSourceProvider::LoadBanner() {
  if (!ironSourceInitialized_) {
    StartRoutine(
        After(engine::UnscaledSeconds(kBannerPollSeconds), [this] { LoadBannerIfMissing(); }));
    return;
  }
  isBannerCaching_.Set();
  isBannerCached_ = false;
  Sdk().LoadBanner(platform::BannerSize::Smart, platform::BannerPosition::Bottom);
}

void IronSourceProvider::LoadBannerIfMissing() {
  if (!isBannerCached_ && !isBannerCaching_) LoadBanner();
}

void IronSourceProvider::OnBannerLoaded() {
  BannerShowEvent.Raise();
  isBannerVisible_ = isBannerCached_ = true;
  isBannerCaching_.Clear();
  if (bannerShowed_) {
    BannerShowEvent.Raise();
  } else {
    TakeBannerOffScreen();
  }
}

void IronSourceProvider::OnBannerLoadFailed() {
  Sdk().DestroyBanner();
  isBannerVisible_ = isBannerCached_ = false;
  isBannerCaching_.Clear();
  BannerIsNotShownEvent.Raise();
  if (bannerShowed_) AtEndOfFrame([this] { LoadBannerIfMissing(); });
}

void IronSourceProvider::TakeBannerOffScreen() {
  isBannerVisible_ = false;
  Sdk().HideBanner();
  AtEndOfFrame([this] {
    Log::Info("IronSourceProvider OnBannerHide");
    BannerHideEvent.Raise();
  });
}

}  // namespace Tenvora::Brevio
