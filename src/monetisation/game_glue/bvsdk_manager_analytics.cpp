/*
 * Relays game events to three analytics back ends and counts watched ads. The public methods build
 * the parameter list and hand it to one of two helpers, depending on whether the play-analytics
 * SDK should get the event. The ad counter and the push token go out through the same LogEvent
 * overloads as other events.
 */
#include <algorithm>
#include <array>

#include <fmt/format.h>
#include <unicode/unistr.h>

#include "engine/core/debug.h"
#include "monetisation/game_glue/bvsdk_manager.h"
#include "platform/analytics/play_analytics.h"
#include "platform/analytics/social_network.h"
#include "platform/platform.h"
#include "sdk_core/firebase/services/i_firebase_messaging_service.h"
#include "sdk_core/firebase/services/i_firebase_service.h"
#include "sdk_core/runtime/container/core.h"

namespace game {
namespace {

using engine::Debug;
using Halvex::Core;
using Halvex::Firebase::IFirebaseService;
using platform::EventParameters;
using platform::PlayAnalytics;
using platform::SocialNetwork;

// Compared for equality with a counter that AdWatched raises by one, so each milestone is reported
// once in a manager's life: the 10th ad sends "ads_watched_10", the 11th sends nothing, and after
// the 50th there are no more.
constexpr std::array kAdMilestones{10, 20, 30, 50};
/// The longest text that an event's parameter may hold, in 16-bit units.
constexpr int kLongestParameter = 100;

// The analytics service is optional: when it isn't registered, its share is skipped and the social
// SDK still gets the event.
void SendToServiceAndSocialNetwork(const std::string& name, const EventParameters& parameters) {
  if (auto* analytics = Core::GetService<IFirebaseService>()) analytics->LogEvent(name, parameters);
  platform::Get<SocialNetwork>().LogAppEvent(name, parameters);
}

void SendToAll(const std::string& name, const EventParameters& parameters) {
  SendToServiceAndSocialNetwork(name, parameters);
  platform::Get<PlayAnalytics>().SendDesignEvent(name, parameters, /*mergeFields=*/false);
}

}  // namespace

void BVSDKManager::LogEvent(const std::string& eventName) {
  if (auto* analytics = Core::GetService<IFirebaseService>()) analytics->LogEvent(eventName);
  platform::Get<PlayAnalytics>().SendDesignEvent(eventName);
  platform::Get<SocialNetwork>().LogAppEvent(eventName);
}

void BVSDKManager::LogEvent(const std::string& eventName, const std::string& eventParameter1,
                            const std::string& eventValue1) {
  SendToAll(eventName, {{eventParameter1, eventValue1}});
}

void BVSDKManager::LogEvent(const std::string& eventName, const std::string& eventParameter1,
                            const std::string& eventValue1, const std::string& eventParameter2,
                            const std::string& eventValue2) {
  SendToAll(eventName, {{eventParameter1, eventValue1}, {eventParameter2, eventValue2}});
}

void BVSDKManager::Event_StageLevelStart(const std::string& stage, const std::string& level) {
  SendToServiceAndSocialNetwork("stage_start", {{"stage", stage}, {"level", level}});
}

void BVSDKManager::Event_StageLevelEnd(const std::string& stage, const std::string& level) {
  SendToServiceAndSocialNetwork("stage_end", {{"stage", stage}, {"level", level}});
}

void BVSDKManager::AdWatched() {
  // The counter goes up inside this log call, so the milestone test below already sees the new
  // count. Removing the log line would stop the counting.
  Debug::Log(fmt::format("Ad Watched Counter: {}", ++counter));
  if (std::ranges::count(kAdMilestones, counter)) {
    Event_AdWatched(fmt::format("ads_watched_{}", counter));
  }
  // Also clears musicStoppedForAd_, so an abandon event that comes later doesn't start the music a
  // second time.
  EnableDisabeBGSound(true);
}

void BVSDKManager::Event_AdWatched(const std::string& eventName) {
  Debug::Log("Ad Watched event: " + eventName);
  LogEvent(eventName);
}

void BVSDKManager::OnTokenReceived() {
  // Converted to UTF-16 because the parameter limit is counted in 16-bit units, not in UTF-8
  // bytes. The service is there, since this handler is only subscribed on a service that was
  // found.
  const auto token = icu::UnicodeString::fromUTF8(
      Core::GetService<Halvex::Firebase::IFirebaseMessagingService>()->PushToken());
  std::string part0;
  std::string part1;
  // The token is split over two parameters: one of 150 units gives parts of 100 and 50. ICU pins
  // positions to the string's length, so a token of 80 units goes whole into the first part and
  // leaves the second empty.
  token.tempSubString(0, kLongestParameter).toUTF8String(part0);
  token.tempSubString(kLongestParameter).toUTF8String(part1);
  LogEvent("push_token", "push_token_0", part0, "push_token_1", part1);
}

}  // namespace game
