/*
 * Checks and names level progression events before they go to the play-analytics SDK. The public
 * methods differ in status and mode and meet in one helper, which tests for initialisation,
 * validates the level and builds the identifier. Timing keeps no state here: the start call
 * returns a record that the caller holds and passes to the end call.
 */
#include "monetisation/game_glue/ga_event_manager.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/app_state.h"
#include "engine/core/time.h"
#include "platform/analytics/play_analytics.h"
#include "platform/platform.h"

namespace game {
namespace {

using platform::PlayAnalytics;
using platform::ProgressionStatus;

constexpr std::string_view kClassic = "level_";
constexpr std::string_view kChallenge = "challenge_level_";

struct State {
  bool isInitialized = false;
};

void CheckGAInit() {
  if (GAEventManager::IsInitialized()) return;
  throw std::logic_error(
      "The play-analytics SDK is not initialized yet. Call GAEventManager.Init first.");
}

// Pads to at least three digits, so that names sort by number up to 999: level 7 gives
// "level_007", and level 1234 gives "level_1234", uncut.
std::string Identifier(std::string_view mode, int level) {
  return fmt::format("{}{:03}", mode, level);
}

// Initialisation is checked before the level, so a call with level 0 before Init throws
// std::logic_error, not std::invalid_argument.
void SendProgression(ProgressionStatus status, std::string_view mode, int level,
                     const char* badLevelMessage = "Level num should start from 1") {
  CheckGAInit();
  if (level < 1) throw std::invalid_argument(badLevelMessage);
  platform::Get<PlayAnalytics>().SendProgressionEvent(status, Identifier(mode, level));
}

}  // namespace

void GAEventManager::Init() {
  platform::Get<PlayAnalytics>().Initialize();
  // Set only after Initialize has returned, so an exception from it leaves the logging calls
  // refused.
  engine::AppState<State>().isInitialized = true;
}

bool GAEventManager::IsInitialized() { return engine::AppState<State>().isInitialized; }

void GAEventManager::LogLevelStartEvent(int level) {
  SendProgression(ProgressionStatus::Start, kClassic, level);
}

void GAEventManager::LogLevelEndEvent(int level) {
  SendProgression(ProgressionStatus::Complete, kClassic, level);
}

void GAEventManager::LogLevelUpEvent(int level) {
  SendProgression(ProgressionStatus::Undefined, kClassic, level);
}

void GAEventManager::LogLevelStartEvent_Challenge(int level) {
  SendProgression(ProgressionStatus::Start, kChallenge, level,
                  "challenge Level num should start from 1");
}

void GAEventManager::LogLevelEndEvent_Challenege(int level) {
  SendProgression(ProgressionStatus::Complete, kChallenge, level,
                  "Challenge Level num should start from 1");
}

// The start event goes first. If it throws, the caller gets no record to end later.
GAEventManager::LevelProgressTimeData GAEventManager::LogLevelStartEventWithTime(int level) {
  LogLevelStartEvent(level);
  return {level, static_cast<float>(engine::Time::Now())};
}

// The end event also validates the level, so no time is sent for a bad record. A record of level 7
// started at 12.5 and ended at 72.5 sends "level_time:level_007" with 60.
void GAEventManager::LogLevelEndEventWithTime(const LevelProgressTimeData& data) {
  LogLevelEndEvent(data.level);
  platform::Get<PlayAnalytics>().SendDesignEvent(
      "level_time:" + Identifier(kClassic, data.level),
      static_cast<float>(engine::Time::Now()) - data.levelStartTime);
}

}  // namespace game
