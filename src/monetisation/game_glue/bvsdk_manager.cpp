/*
 * Starts the publisher's SDK and keeps the game in step with its ads. Display events stop the
 * music, finished ads restart the clock and are counted, and abandoned ads only give the music
 * back. Ad handlers last from enable to disable, while the remote-config and messaging handlers
 * are bound to the manager itself. Reward requests are completed on the spot without touching the
 * SDK.
 */
#include "monetisation/game_glue/bvsdk_manager.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/core/debug.h"
#include "game_services/audio/audio_manager.h"
#include "monetisation/facade/bvsdk.h"
#include "sdk_core/firebase/services/i_firebase_messaging_service.h"
#include "sdk_core/firebase/services/i_firebase_remote_config_service.h"
#include "sdk_core/runtime/container/core.h"

// Start-up and ads. The remote values and the analytics relay have a file each.

namespace game {

using namespace engine;
using namespace Halvex::Firebase;
using Halvex::Core;
using Tenvora::Brevio::BVSDK;

namespace {

void OnMessageReceived(const StringMap& message) {
  Debug::LogError(fmt::format("Message Received: {}", message));
}

}  // namespace

void BVSDKManager::OnWake() {
  FirstToWake::OnWake();
  // The lists set in the scene apply until a remote-config result is read. They are copied, not
  // moved, because they serve again as the fallback for that read.
  interstitialDisplayLevel = InterstitialDisplayLevel_Default;
  interstitialDisplayLevel_Challenge = InterstitialDisplayLevel_Default_Challenge;
}

void BVSDKManager::OnEnable() {
  // Bound to adSubscriptions_, which OnDisable renews, so that enabling the manager again doesn't
  // leave two sets of handlers and count an ad twice.
  for (Event<>* shown : {&BVSDK::VideoDisplayEvent(), &BVSDK::InterstitialDisplayEvent()}) {
    shown->Add(adSubscriptions_, [this] { EnableDisabeBGSound(false); });
  }
  for (Event<>* finished : {&BVSDK::VideoSuccessEvent(), &BVSDK::InterstitialCloseEvent()}) {
    finished->Add(adSubscriptions_, [this] { OnAdFinished(); });
  }
  for (Event<>* abandoned :
       {&BVSDK::VideoCancelEvent(), &BVSDK::VideoFailEvent(), &BVSDK::InterstitialFailEvent()}) {
    abandoned->Add(adSubscriptions_, [this] { OnAdAbandoned(); });
  }
}

void BVSDKManager::InitializeBVSDK() {
  // Handlers are added before StartBVSDK, so that a result arriving during the start isn't missed.
  // Without this service no read is ever triggered, and the remote values keep their defaults.
  if (auto* remoteConfig = Core::GetService<IFirebaseRemoteConfigService>()) {
    remoteConfig->RemoteConfigLoadingSucceeded().Add(
        *this, [this](const StringMap&) { OnRemoteConfigLoadingSucceeded(); });
    remoteConfig->RemoteConfigLoadingFailed().Add(*this,
                                                  &BVSDKManager::OnRemoteConfigLoadingFailed);
  }
  if (auto* messaging = Core::GetService<IFirebaseMessagingService>()) {
    messaging->MessageReceived().Add(*this, OnMessageReceived);
    messaging->TokenReceived().Add(*this, [this](const std::string&) { OnTokenReceived(); });
  }
  BVSDK::StartBVSDK();
  constexpr float kTick = 1;
  // Drives TimeSeconds, one step a second. IsInterstitalAdTimeMatch compares strictly, so with a
  // wait of 20 it first holds at the 21st tick after an ad.
  InvokeRepeating([this] { UpdateTimes(); }, kTick, kTick);
}

void BVSDKManager::DisplayRV(std::string_view placement, const Action& onComplete) {
  Debug::Log(fmt::format("RV Placement : {}", placement));
  ShowRewardAds(placement, onComplete);
}

void BVSDKManager::ShowRewardAds(std::string_view /*placement*/, const Action& onComplete) {
  if (onComplete) onComplete();
}

void BVSDKManager::DisplayInterstitial(int levelIndex) {
  Debug::Log(fmt::format("DisplayInterstitial -- {}", levelIndex));
}

void BVSDKManager::DisplayInterstitial_Challenge(int levelIndex) {
  Debug::Log(fmt::format("DisplayInterstitial -- Challenge -- {}", levelIndex));
}

void BVSDKManager::HideBanner() { BVSDK::HideBanner(); }

bool BVSDKManager::IsInterstitialReady(const std::string& placement) const {
  return BVSDK::IsInterstitialReady(placement);
}

void BVSDKManager::EnableDisabeBGSound(bool isEnable) {
  // Remembers who silenced the music, for OnAdAbandoned to consult.
  musicStoppedForAd_ = !isEnable;
  BackGroundMusic& music = *AudioManager::Instance().BgMusic;
  if (isEnable) {
    music.Start_StopBgMusic();
  } else {
    music.ForceStopBGMusic();
  }
}

void BVSDKManager::OnAdFinished() {
  // The clock restarts for rewarded videos and interstitials alike. AdWatched then resumes the
  // music.
  TimeSeconds = 0;
  AdWatched();
}

void BVSDKManager::OnAdAbandoned() {
  // An ad can fail before it was ever displayed. The flag is then false, and music that no ad has
  // stopped is left alone.
  if (musicStoppedForAd_) EnableDisabeBGSound(true);
}

}  // namespace game
