#include "monetisation/game_glue/bvsdk_manager.h"

#include <fmt/format.h>

#include "engine/core/app_state.h"
#include "engine/core/debug.h"
#include "platform/analytics/game_analytics.h"
#include "platform/platform.h"

namespace game {

using namespace engine;

Handle<BVSDKManager> BVSDKManager::INSTANCE() { return AppState<Handle<BVSDKManager>>(); }

void BVSDKManager::OnWake() {
  auto& instance = AppState<Handle<BVSDKManager>>();
  if (!instance || !instance->IsAlive()) instance = this;
}

void BVSDKManager::OnStart() {
  InvokeRepeating([this] { UpdateTimes(); }, 1, 1);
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

void BVSDKManager::LogEvent(const std::string& eventName) {
  platform::Get<platform::GameAnalytics>().SendDesignEvent(eventName);
}

void BVSDKManager::LogEvent(const std::string& eventName, const std::string& eventParameter1,
                            const std::string& eventValue1) {
  Relay(eventName, {{eventParameter1, eventValue1}});
}

void BVSDKManager::LogEvent(const std::string& eventName, const std::string& eventParameter1,
                            const std::string& eventValue1, const std::string& eventParameter2,
                            const std::string& eventValue2) {
  Relay(eventName, {{eventParameter1, eventValue1}, {eventParameter2, eventValue2}});
}

void BVSDKManager::Relay(const std::string& eventName,
                         const platform::EventParameters& parameters) {
  platform::Get<platform::GameAnalytics>().SendDesignEvent(eventName, parameters,
                                                           /*mergeFields=*/false);
}

}  // namespace game
