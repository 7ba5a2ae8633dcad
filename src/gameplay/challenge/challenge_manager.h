#pragma once

#include "game_services/common/generic_singleton_class.h"
#include "gameplay/data/challenge_data.h"
#include "gameplay/levels/level.h"
#include "gameplay/levels/level_host.h"

namespace game {

/// Deals and builds the challenge level of the stored group and level, and advances them.
class ChallengeManager : public Generic::GenericSingletonClass<ChallengeManager> {
 public:
  /// Builds an object that carries a Level.
  engine::Template levelObj;
  engine::Handle<engine::GameObject> levelObjParent;
  /// Builds an object that carries a ThreadRoll.
  engine::Template threadRoll;

  engine::Handle<Level> _currentLevel;
  /// The deal in play, which a restart lays out again.
  Levels level;
  engine::Handle<ThreadRoll> extraReel;

  /// The stored group, and the stored level within it.
  int CurrentChallengeIndex() const;
  void SetCurrentChallengeIndex(int index);
  int CurrentChallengeSubIndex() const;
  void SetCurrentChallengeSubIndex(int index);

  /// Deals a new level and builds it.
  void GenrateLevelForChallenge();
  /// Builds the present deal in place of the level that is there.
  void LoadLevel();
  void LoadNextChallenegeLevel();
  /// Starts the level again, unless it is solved.
  void RelodLevel();
  /// Counts the level as won and opens the screen that follows it.
  void LevelCompleteCalled();

  void HideThreadReel();
  void AddExtraReel();
  void ChangeReelType(int index);

 private:
  ILevelHost& Host() const { return *Owner().GetInParent<ILevelHost>(); }
  const ChallengeLevel& Shape() const;
};

}  // namespace game
