#pragma once

#include "gameplay/levels/level_host.h"
#include "gameplay/levels/level_loader.h"

namespace game {

/// Turns the stored classic level index into a level in play.
class LevelManager : public engine::Component, public LevelLoader {
 public:
  engine::Handle<engine::GameObject> levelHolder;
  /// Builds an object that carries a ThreadRoll.
  engine::Template threadPrefabObject;

  /// The palette of the loaded stage.
  ColorData _colorData;
  engine::Handle<ThreadRoll> extraSpool;
  /// The stored index, as it was last read or written.
  int currentLevel = 0;

  /// The stored index, counted from 0 over all stages.
  int CurrentLevel();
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
  /// The developer's swap, which a won level refuses.
  void LoadLevelByIndexUsingPopUP(int index);
  void AddExtraReel();

  /// Lays the mini game out, and starts it when the spools have arrived.
  void InitMiniGame();

 private:
  ILevelHost& Host() const { return *Owner().GetInParent<ILevelHost>(); }
  const ColorData& Palette() const override { return _colorData; }
  void Advance();
};

}  // namespace game
