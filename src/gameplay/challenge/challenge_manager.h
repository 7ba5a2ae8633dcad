#pragma once

#include "game_services/common/generic_singleton_class.h"
#include "gameplay/data/challenge_data.h"
#include "gameplay/data/dealing.h"
#include "gameplay/levels/level_host.h"
#include "gameplay/levels/level_loader.h"

namespace game {

/// Deals and builds the challenge level of the stored group and level, and advances them.
class ChallengeManager : public Generic::GenericSingletonClass<ChallengeManager>,
                         public LevelLoader {
 public:
  /// Builds an object that carries a Level.
  engine::Template levelObj;
  engine::Handle<engine::GameObject> levelObjParent;
  /// Builds an object that carries a ThreadRoll.
  engine::Template threadRoll;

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
  /// One full spool for each colour, none of them sorted already; the rest of `total` are empty.
  /// It takes two colours or more.
  Levels GenerateLevel(const std::vector<ThreadType>& colours, int total);
  /// The next thread of the deal under way; `none` once all have gone out.
  ThreadType GetThreadType() { return DealThread(threads); }
  /// Builds the present deal in place of the level that is there.
  void LoadLevel();
  void LoadNextChallenegeLevel();
  /// Starts the level again, unless it is solved.
  void RelodLevel();
  /// Counts the level as won and opens the screen that follows it.
  void LevelCompleteCalled();

  void HideThreadReel();
  void AddExtraReel();

 private:
  ILevelHost& Host() const { return *Owner().GetInParent<ILevelHost>(); }
  const ColorData& Palette() const override;
  const ChallengeLevel& Shape() const;

  std::vector<ThreadReelData> threads;
};

}  // namespace game
