#pragma once

#include "gameplay/levels/level.h"
#include "gameplay/levels/level_host.h"

namespace game {

/// Turns the stored classic level index into a level in play.
class LevelManager : public engine::Component {
 public:
  engine::Handle<engine::GameObject> levelHolder;
  /// Builds an object that carries a ThreadRoll.
  engine::Template threadPrefabObject;

  engine::Handle<Level> _currentLevel;
  /// The palette of the loaded stage.
  ColorData _colorData;
  engine::Handle<ThreadRoll> extraSpool;

  /// The stored index, counted from 0 over all stages.
  int CurrentLevel() const;
  void SetCurrentLevel(int index);

  /// Each load replaces the level that is there.
  void LoadLevel();
  void LoadLevel(int index);
  void LoadLevelFor_NormalGameMode(int levelIndex, int stageIndex);
  void LoadNextLevel();
  /// Advances as LoadNextLevel does, but goes to the room for the stage's story.
  void LoadMetaScene();
  /// Starts the level again, unless it is solved.
  void RelodLevel();
  void LoadLevelByIndexUsingPopUP(int index);
  void AddExtraReel();

  /// Lays the mini game out, and starts it when the spools have arrived.
  void InitMiniGame();
  void ChangeReelType(int index);

 private:
  ILevelHost& Host() const { return *Owner().GetInParent<ILevelHost>(); }
  void Advance();
};

}  // namespace game
