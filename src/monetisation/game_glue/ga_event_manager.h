#pragma once

#include "engine/scene/component.h"

namespace game {

/// Level progression events for the play-analytics SDK. Level numbers start from 1. A logging call
/// sends nothing and throws std::logic_error before Init, or std::invalid_argument for a lower
/// number. Main thread only.
class GAEventManager {
 public:
  struct LevelProgressTimeData {
    int level = 0;
    /// Seconds of game time.
    float levelStartTime = 0;
  };

  static void Init();
  static bool IsInitialized();

  static void LogLevelStartEvent(int level);
  static void LogLevelEndEvent(int level);
  static void LogLevelUpEvent(int level);
  static void LogLevelStartEvent_Challenge(int level);
  static void LogLevelEndEvent_Challenege(int level);

  /// As a pair, these also report how long the level took.
  static LevelProgressTimeData LogLevelStartEventWithTime(int level);
  static void LogLevelEndEventWithTime(const LevelProgressTimeData& data);
};

/// Initialises GAEventManager when it starts, so it goes before whatever opens a level.
class GA_init : public engine::Component {
 public:
  void Initilized_GA() { GAEventManager::Init(); }

 private:
  void OnStart() override { Initilized_GA(); }
};

}  // namespace game
