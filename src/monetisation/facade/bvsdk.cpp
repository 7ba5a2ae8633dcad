/*
 * Puts a static facade over one component that lives across scenes, and starts the monetisation
 * providers in the order that consent and configuration allow. The static calls create the
 * component on demand and do nothing useful once it has been destroyed. Begin builds the
 * mechanisms; when the core is ready, CheckAndInitProviders starts attribution, then ads, then the
 * social network, and runs again on each consent change. Ads come last through a chain:
 * StartAdsWhenDue, a routine that may wait for conversion data, and InitAds, which connects the
 * mediation provider to the mechanisms.
 */
#include "monetisation/facade/bvsdk.h"

#include <stdexcept>

#include "engine/core/debug.h"
#include "engine/storage/prefs.h"
#include "monetisation/facade/attribution/apps_flyer_provider.h"
#include "monetisation/facade/common/components.h"
#include "monetisation/facade/common/consents.h"
#include "monetisation/facade/common/parameters.h"
#include "monetisation/facade/common/pref_keys.h"
#include "monetisation/facade/common/versions.h"
#include "monetisation/facade/device/device_region_mechanism.h"
#include "monetisation/facade/device/whitelist_mechanism.h"
#include "monetisation/facade/mechanisms/banner_mechanism.h"
#include "monetisation/facade/mechanisms/interstitial_mechanism.h"
#include "monetisation/facade/mechanisms/rewarded_mechanism.h"
#include "monetisation/facade/mediation/iron_source_provider.h"
#include "monetisation/facade/tester/fps_counter.h"
#include "monetisation/facade/tester/tester_gui.h"
#include "monetisation/facade/tracking/analytics_tracker.h"
#include "platform/analytics/social_network.h"
#include "platform/java/activity.h"
#include "platform/platform.h"
#include "sdk_core/firebase/services/i_firebase_crashlytics_service.h"
#include "sdk_core/firebase/services/i_firebase_remote_config_service.h"
#include "sdk_core/runtime/logging/log.h"

namespace Tenvora::Brevio {

using namespace engine;
using Halvex::Core;
using Halvex::Log;
using Halvex::Firebase::IFirebaseRemoteConfigService;

namespace {

using MediationProvider = IronSourceProvider;

// Used when neither spelling of the property gives a readable number.
constexpr float kDefaultDeepLinkWaitSeconds = 6;

struct FacadeState {
  Handle<BVSDK> instance;
  // Set by OnDestroy and not cleared here: it keeps a late call, such as one during shutdown, from
  // creating a second component.
  bool wasDestroyed = false;
  // Set when InitAds begins its work, before the provider itself is initialized.
  bool initializationComplete = false;
};

FacadeState& Facade() { return AppState<FacadeState>(); }

// Gives mechanisms and the tester the facade's functions as plain values, so they need no pointer
// to the component.
AdControls Controls() {
  return {.initializationComplete = BVSDK::InitializationComplete,
          .showInterstitial = BVSDK::ShowInterstitial,
          .showRewarded = BVSDK::ShowRewarded,
          .showBanner = BVSDK::ShowBanner,
          .hideBanner = BVSDK::HideBanner};
}

// A missing service and an answer with an error both reach the awaiting caller as an exception.
Task<> AskForConsent(ConsentType types) {
  const auto service = Core::GetService<IConsentService>();
  if (!service) throw std::runtime_error("There is no consent service.");
  const auto asking = service->AskForConsentAsync(types);
  const auto answer = co_await asking;
  if (answer.Error) throw std::runtime_error(*answer.Error);
}

Task<> RequestAdvertisingIdentifier() {
  constexpr ConsentType kType = ConsentType::AdvertisingIdentifier;
  // A denied request is not repeated. Unknown and granted states both go on to the service.
  if (!Core::GetService<IConsentService>() || StatusOf(kType) == ConsentStatus::Denied) co_return;
  try {
    const Task<> asking = AskForConsent(kType);
    co_await asking;
  } catch (const std::exception&) {
    Debug::LogError("Error while showing popup");
  }
}

void WriteCrashReportKeys() {
  const auto crashReports = Core::GetService<Halvex::Firebase::IFirebaseCrashlyticsService>();
  if (!crashReports) return;
  crashReports->SetCustomKey("BVSDK Version", std::string(BVSDKVersion::Version));
  for (const auto& [key, version] : BVCoreModules::Modules) {
    crashReports->SetCustomKey(std::string(key), std::string(version));
  }
}

float DeepLinkWaitSeconds() {
  // Older property lists have the key misspelt.
  const std::string text =
      Parameters::FindLocal("deeplink_wait_time").value_or(Parameters::Local("deepling_wait_time"));
  return ParseFloat(text).value_or(kDefaultDeepLinkWaitSeconds);
}

}  // namespace

// The static face

void BVSDK::StartBVSDK() {
  // Safe to call repeatedly: it returns if the component exists or has existed.
  if (Facade().wasDestroyed || Facade().instance) return;
  GameObject& object = GameObject::Create("BVSDK");
  object.KeepAcrossScenes();
  // Stored before Begin runs, so a facade call made from within Begin finds this component instead
  // of creating another.
  Facade().instance = object.Add<BVSDK>();
  Facade().instance->Begin();
}

// Null once the component is destroyed or no longer alive, so callers must test the result even
// though it is created on demand.
BVSDK* BVSDK::Instance() {
  StartBVSDK();
  BVSDK* sdk = Facade().instance.Get();
  return sdk && sdk->IsAlive() ? sdk : nullptr;
}

// Undefined consent causes a warning but doesn't block the call. The first check comes before the
// consent lookup, so nothing is queried or logged after destruction.
BVSDK* BVSDK::InstanceForAds() {
  if (Facade().wasDestroyed) return nullptr;
  if (Core::GetService<IConsentService>() &&
      (StatusOf(ConsentType::PrivacyPolicy) == ConsentStatus::Unknown ||
       StatusOf(ConsentType::AdvertisingIdentifier) == ConsentStatus::Unknown)) {
    Log::Warning("Consent is undefined! Configure the Consent Config Node.");
  }
  return Instance();
}

bool BVSDK::InitializationComplete() { return Facade().initializationComplete; }

// Instance is called for its side effect too: Begin loads the local parameters that the lookup
// needs.
std::string BVSDK::GetParameter(std::string_view key) {
  return Instance() ? Parameters::Get(key) : "";
}

// Reads remote values without creating the component, as no local parameters are involved.
std::string BVSDK::GetRemoteParameter(std::string_view key) {
  return Facade().wasDestroyed ? "" : Parameters::Remote(key);
}

std::string BVSDK::GetLocalParameter(std::string_view key) {
  return Instance() ? Parameters::Local(key) : "";
}

std::string BVSDK::GetAppId() { return Instance() ? Parameters::Required("appId") : ""; }

// Doesn't look at noAds_, so it can return true while ShowInterstitial would do nothing.
bool BVSDK::IsInterstitialReady(const std::string& placement) {
  BVSDK* sdk = InstanceForAds();
  return sdk && sdk->interstitialMechanism_->IsInterstitialReady(placement);
}

void BVSDK::ShowInterstitial(const std::string& placement) {
  BVSDK* sdk = InstanceForAds();
  if (!sdk || sdk->noAds_) return;
  // The banner is told before the ad opens, and only if one is ready. ShowInterstitial is called
  // either way, so the mechanism also gets the requests that can't be met.
  if (sdk->interstitialMechanism_->IsInterstitialReady(placement) && sdk->bannerMechanism_) {
    sdk->bannerMechanism_->FullscreenAdShowed();
  }
  sdk->interstitialMechanism_->ShowInterstitial(placement);
}

void BVSDK::StartCachingInterstitial() {
  BVSDK* sdk = Instance();
  // adsProvider_ is empty until InitAds has run; a call before that is dropped.
  if (sdk && !sdk->noAds_ && sdk->adsProvider_) sdk->adsProvider_->StartCachingInterstitial();
}

bool BVSDK::IsRewardedReady(const std::string& placement, bool withCP) {
  BVSDK* sdk = InstanceForAds();
  return sdk && sdk->rewardedMechanism_->IsRewardedReady(placement, withCP);
}

// Unlike interstitials and banners, rewarded videos ignore noAds_, so they stay available after
// DisableAds.
void BVSDK::ShowRewarded(const std::string& placement) {
  BVSDK* sdk = InstanceForAds();
  if (!sdk) return;
  if (sdk->rewardedMechanism_->IsRewardedReady(placement, true) && sdk->bannerMechanism_) {
    sdk->bannerMechanism_->FullscreenAdShowed();
  }
  sdk->rewardedMechanism_->ShowRewarded(placement);
}

bool BVSDK::IsRewardedShowed() {
  BVSDK* sdk = Instance();
  return sdk && sdk->rewardedMechanism_->IsRewardedShowed();
}

void BVSDK::TrackNoRewardedVideo(const std::string& placement) {
  if (BVSDK* sdk = Instance()) sdk->analyticsTracker_->TrackAdFail(AdType::rewarded, placement);
}

void BVSDK::ShowBanner() {
  BVSDK* sdk = InstanceForAds();
  if (sdk && !sdk->noAds_ && sdk->bannerMechanism_) sdk->bannerMechanism_->ShowBanner();
}

void BVSDK::HideBanner() {
  BVSDK* sdk = Instance();
  if (sdk && !sdk->noAds_ && sdk->bannerMechanism_) sdk->bannerMechanism_->HideBanner(true);
}

// The stored value is what Begin reads at the next start. Without permanent, the flag lasts only
// as long as this component.
void BVSDK::DisableAds(bool permanent) {
  BVSDK* sdk = Instance();
  if (!sdk) return;
  if (permanent) Prefs::SetInt(PrefKeys::kNoAds, 1);
  sdk->noAds_ = true;
}

Task<> BVSDK::ShowConsent() {
  // After destruction the caller gets a finished task, so awaiting it is still valid.
  if (Facade().wasDestroyed) return CompletedTask();
  return AskForConsent(ConsentType::PrivacyPolicy | ConsentType::Analytics);
}

void BVSDK::SetReviewMode(bool reviewMode) {
  // With false the component isn't even created.
  BVSDK* sdk = reviewMode ? Instance() : nullptr;
  if (!sdk || sdk->reviewPopupShowed_) return;
  // Any value but "false", in whatever case, leaves the popup on. This return comes before the
  // flag is set, so a later call can still show the popup if the parameter has changed by then.
  if (Halvex::EqualsIgnoringCase(Parameters::Get("BVSDK_SHOW_IDFA_POPUP"), "FALSE")) return;
  sdk->reviewPopupShowed_ = true;
  RequestAdvertisingIdentifier().Detach();
}

void BVSDK::ShowWifiSettings() {
  if (Facade().wasDestroyed) return;
  platform::CurrentActivity().Call(
      "startActivity",
      platform::JavaClass("android.content.Intent").New("android.settings.WIFI_SETTINGS"));
}

void BVSDK::ShowFPSCounter() {
  BVSDK* sdk = Instance();
  // A counter that is already there is kept, so repeated calls don't stack them.
  if (!sdk || sdk->fpsCounterGO_) return;
  sdk->fpsCounterGO_ = sdk->Owner().AddChild("fpsCounter");
  sdk->fpsCounterGO_->Add<FPSCounter>();
}

void BVSDK::HideFPSCounter() {
  BVSDK* sdk = Instance();
  // The handle is emptied before the object is destroyed, so the next ShowFPSCounter creates a new
  // one.
  if (sdk && sdk->fpsCounterGO_) std::exchange(sdk->fpsCounterGO_, nullptr)->Destroy();
}

std::string BVSDK::GetDeviceRegion() {
  BVSDK* sdk = Instance();
  return sdk ? sdk->deviceRegionMechanism_->GetDeviceLocalization() : "";
}

// The component's own life

void BVSDK::Begin() {
  // Must come first: the steps below, and the providers started from here, read local parameters.
  Parameters::LoadLocal();
  interstitialMechanism_ = AddChildWith<InterstitialMechanism>(*this, Controls());
  interstitialMechanism_->Initialize();
  rewardedMechanism_ = AddChildWith<RewardedMechanism>(*this);
  rewardedMechanism_->Initialize();

  // A missing preference reads as 1, which makes this the first session. The 0 is written at once,
  // so the next start reads 0, while the member keeps the answer for the rest of this run.
  isFirstSession_ = Prefs::GetInt(PrefKeys::kFirstSession, 1) == 1;
  if (isFirstSession_) Prefs::SetInt(PrefKeys::kFirstSession, 0);
  noAds_ = Prefs::GetInt(PrefKeys::kNoAds) == 1;

  AddChildWith<WhitelistMechanism>(*this).Initialize();
  deviceRegionMechanism_ = AddChildWith<DeviceRegionMechanism>(*this);
  // Has to exist before the core check below, because CheckAndInitProviders uses it without a
  // test.
  analyticsTracker_ = AddChildWith<AnalyticsTracker>(*this);
  // Cross-promotion may show ads, and earn rewards, before there is a mediation provider.
  RelayAdEvents();

  // A core that is already up is handled directly; the subscription is for one that comes up
  // later.
  if (Core::IsInitialized()) OnCoreInitialization();
  Core::InitializationSucceeded().Add(*this, &BVSDK::OnCoreInitialization);
  Core::WillDeinitialize().Add(*this, &BVSDK::OnCoreDeinitialization);
}

void BVSDK::OnPause(bool paused) {
  // Raises only on a change from paused to running: a first call with false does nothing, while
  // true and then false raises the event once.
  if (std::exchange(isPaused_, paused) && !paused) BackFromBackgroundEvent().Raise();
}

void BVSDK::OnDestroy() { Facade().wasDestroyed = true; }

void BVSDK::OnCoreInitialization() {
  Log::Info("BVSDK :: OnCoreInitialization");
  if (const auto consent = Core::GetService<IConsentService>()) {
    consent->ConsentStatusChanged().Add(*this, &BVSDK::OnConsentChanged);
  }
  // Goes before the provider check, because it resets remoteConfigAnswered_, which decides whether
  // ads may start yet.
  FollowRemoteConfig();
  WriteCrashReportKeys();
  CheckAndInitProviders();
}

void BVSDK::OnCoreDeinitialization() {
  if (const auto consent = Core::GetService<IConsentService>()) {
    consent->ConsentStatusChanged().Remove(*this);
  }
}

void BVSDK::FollowRemoteConfig() {
  const auto service = Core::GetService<IFirebaseRemoteConfigService>();
  if (!service) return;
  // From here on ads can be held back until a result comes. Without the service the flag isn't
  // touched.
  remoteConfigAnswered_ = false;
  // Both results are subscribed to before a fetch can begin below, so a quick answer isn't missed.
  service->RemoteConfigLoadingSucceeded().Add(*this, [this](auto&) { OnRemoteConfigResult(true); });
  service->RemoteConfigLoadingFailed().Add(*this, [this] { OnRemoteConfigResult(false); });
  if (service->IsRemoteConfigInitialized()) {
    Log::Info("BVSDK :: OnCoreInitialization :: IsRemoteConfigInitialized");
    OnFirebaseRemoteConfigInitializedSuccessfulEvent();
  } else {
    service->FirebaseRemoteConfigInitializedSuccessful().Add(
        *this, &BVSDK::OnFirebaseRemoteConfigInitializedSuccessfulEvent);
  }
}

void BVSDK::OnFirebaseRemoteConfigInitializedSuccessfulEvent() {
  const auto service = Core::GetService<IFirebaseRemoteConfigService>();
  if (!service) return;
  // Reached directly or through the event. Unsubscribing keeps a repeated event from fetching
  // again.
  service->FirebaseRemoteConfigInitializedSuccessful().Remove(*this);
  Log::Info("BVSDK :: OnFirebaseRemoteConfigInitializedSuccessfulEvent");
  Log::Info("BVSDK :: FetchRemoteConfig");
  service->FetchRemoteConfig();
}

void BVSDK::OnRemoteConfigResult(bool succeeded) {
  // Only the first result after the reset counts, so a success that follows a failure no longer
  // opens the tester.
  if (std::exchange(remoteConfigAnswered_, true)) return;
  // Runs after a failure as well, or ads that wait for the remote configuration would never start.
  StartAdsWhenDue();
  if (succeeded && Parameters::Get("TESTER_GUI_ON") == kTrue) {
    AddChildWith<TesterGUI>(*this, Controls()).Sequence = Parameters::Required("tester_sequence");
  }
}

// Starting the providers. Every step is guarded, so the check may run any number of times.

void BVSDK::OnConsentChanged(ConsentType, ConsentStatus) { CheckAndInitProviders(); }

// The order matters: StartAdsWhenDue returns until StartAttribution has created its provider, and
// the banner mechanism should exist by the time InitAds hands out the ads provider.
void BVSDK::CheckAndInitProviders() {
  StartAttribution();
  CreateBannerMechanism();
  StartAdsWhenDue();
  StartSocialNetwork();
  ApplySocialNetworkPrivacy();
  analyticsTracker_->TrackNoTablet();
}

void BVSDK::StartAttribution() {
  // Waits for an answer about analytics, not for a yes: a denied status starts attribution too.
  if (appsFlyer_ || StatusOf(ConsentType::Analytics) == ConsentStatus::Unknown) return;
  appsFlyer_ = AddChildWith<AppsFlyerProvider>(*this);
  appsFlyer_->ReceivedConversionData.Add(*this, [this] {
    // A timeout or failure raises the provider's event without data, and is then not passed on to
    // the game. The subscription comes before Initialize, so an early answer is caught.
    if (const auto& data = appsFlyer_->ConversionData()) ReceivedConversionData().Raise(*data);
  });
  appsFlyer_->Initialize(Parameters::Required("AppsFlyer_appId"),
                         Parameters::Required("AppsFlyer_devKey"));
}

void BVSDK::CreateBannerMechanism() {
  if (bannerMechanism_) return;
  bannerMechanism_ = AddChildWith<BannerMechanism>(*this, Controls());
  Relay(bannerMechanism_->BannerShown, *this, BannerDisplayEvent());
}

void BVSDK::StartAdsWhenDue() {
  // Requiring the attribution provider ties ads to the analytics answer as well, since
  // StartAttribution waits for it.
  if (adsInitialized_ || !appsFlyer_) return;
  const bool waitsForRemoteConfig = Parameters::Local("initialize_after_remote_config") == kTrue;
  // With the option on, either a result in this session or remote values already loaded are
  // enough. With it off, ads don't wait here.
  if (waitsForRemoteConfig && !remoteConfigAnswered_ && !Parameters::IsRemoteLoaded()) return;
  StartRoutine(WaitBeforeInitAdsProvider());
}

void BVSDK::StartSocialNetwork() {
  auto& social = platform::Get<platform::SocialNetwork>();
  if (isFbInitStarted_ || social.IsInitialized()) return;
  // Covers the time until IsInitialized turns true, when further checks would start the SDK again.
  // It is set before the call, so a completion that comes at once can't start it twice.
  isFbInitStarted_ = true;
  const auto onComplete = [this] {
    FbInitComplete().Raise();
    // The privacy settings could not be applied before the SDK was ready, so the check runs once
    // more.
    CheckAndInitProviders();
  };
  social.Initialize(*this, onComplete,
                    platform::SocialNetworkOptions{.appId = Parameters::Required("Facebook_appId"),
                                                   .cookie = true,
                                                   .logging = true,
                                                   .status = true,
                                                   .xfbml = false,
                                                   .frictionlessRequests = true,
                                                   .webLocale = "en_US"});
}

void BVSDK::ApplySocialNetworkPrivacy() {
  auto& social = platform::Get<platform::SocialNetwork>();
  if (!social.IsInitialized()) return;
  // The options are sent once, and only after the policy is granted. The tracking setting below is
  // sent on each check with a known status, so that it follows later changes.
  if (!isFbCcpaSet_ && StatusOf(ConsentType::PrivacyPolicy) == ConsentStatus::Granted) {
    isFbCcpaSet_ = true;
    social.SetDataProcessingOptions({});
  }
  const ConsentStatus tracking = StatusOf(ConsentType::AdvertisingIdentifier);
  if (tracking != ConsentStatus::Unknown) {
    social.SetAdvertiserTrackingEnabled(tracking == ConsentStatus::Granted);
  }
}

Routine BVSDK::WaitBeforeInitAdsProvider() {
  // StartAdsWhenDue tests this flag. It is set before the first wait, so checks that come during
  // the waits don't start a second routine.
  adsInitialized_ = true;
  co_await EndOfFrame();
  const bool waitsForDeepLink = Parameters::Local("wait_for_deeplink") == kTrue;
  // The first session waits the full time even if data comes early: with a wait of 6 seconds and
  // data after 2, ads still start after 6. Later sessions skip this wait.
  if (waitsForDeepLink && isFirstSession_) co_await UnscaledSeconds(DeepLinkWaitSeconds());
  if (waitsForDeepLink && !appsFlyer_->HasConversionData()) {
    // The attribution provider also raises this event on failure and after its own timeout, so
    // missing data delays ads but doesn't block them for good.
    appsFlyer_->ReceivedConversionData.Add(*this, &BVSDK::InitAds);
  } else {
    InitAds();
  }
}

void BVSDK::InitAds() {
  // The event can be raised again by late data, so this handler leaves after its first call. If
  // InitAds was called directly, there is no subscription to remove.
  appsFlyer_->ReceivedConversionData.Remove(*this, &BVSDK::InitAds);
  // Without a consent service no mediation provider is created.
  if (!Core::GetService<IConsentService>() || Facade().initializationComplete) return;
  Facade().initializationComplete = true;
  InitializationStartEvent().Raise();

  IAdsProvider& provider = AddChildWith<MediationProvider>(*this);
  adsProvider_ = provider;
  // Consent and the mechanisms are set up before Initialize, so the provider doesn't start without
  // them.
  provider.SetConsent(StatusOf(ConsentType::PrivacyPolicy) == ConsentStatus::Granted);
  provider.BannerShowEvent.Add(*this, [this] {
    analyticsTracker_->TrackDisplay(AdType::banner, "");
    BannerDisplayEvent().Raise();
  });
  if (bannerMechanism_) bannerMechanism_->SetAdsProvider(provider);
  interstitialMechanism_->SetAdsProvider(provider);
  rewardedMechanism_->SetAdsProvider(provider);
  // Passes true unless the property asks for manual caching; the game then starts it through
  // StartCachingInterstitial.
  provider.Initialize(Parameters::Local("manual_interstitial_caching") != kTrue);
}

// Connects the mechanisms' events to the facade's static ones. Events that need no tracking are
// relayed as they are; the others go to the analytics tracker first, with their placement, and are
// then raised for the game without it.
void BVSDK::RelayAdEvents() {
  InterstitialMechanism& interstitials = *interstitialMechanism_;
  Relay(interstitials.InterstitialCloseEvent, *this, InterstitialCloseEvent());
  Relay(interstitials.InterstitialClickEvent, *this, InterstitialClickEvent());
  Relay(interstitials.InterstitialFailEvent, *this, InterstitialFailEvent());
  interstitials.InterstitialDisplayEvent.Add(*this, [this](const std::string& placement) {
    analyticsTracker_->TrackDisplay(AdType::interstitial, placement);
    InterstitialDisplayEvent().Raise();
  });

  RewardedMechanism& videos = *rewardedMechanism_;
  // Shared by two events: a fill is tracked when a video has been cached, and again when one is
  // canceled.
  const auto trackFill = [this] { analyticsTracker_->TrackFill(AdType::rewarded); };
  videos.VideoCachedSuccessfulEvent.Add(*this, trackFill);
  Relay(videos.VideoCanceledEvent, *this, VideoCancelEvent());
  videos.VideoCanceledEvent.Add(*this, trackFill);
  Relay(videos.VideoClickEvent, *this, VideoClickEvent());
  Relay(videos.VideoSuccessEvent, *this, VideoSuccessEvent());
  videos.VideoFailEvent.Add(*this, [this](const std::string& placement) {
    analyticsTracker_->TrackAdFail(AdType::rewarded, placement);
    VideoFailEvent().Raise();
  });
  videos.VideoDisplayEvent.Add(*this, [this](const std::string& placement) {
    analyticsTracker_->TrackDisplay(AdType::rewarded, placement);
    VideoDisplayEvent().Raise();
  });
}

}  // namespace Tenvora::Brevio
