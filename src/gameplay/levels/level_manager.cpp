/*
 * Splits the stored level index into a stage and a level within it, builds that level from the
 * stage's data and tells the host that it stands. Reloading, swapping and moving on store any new
 * index first and then go through LoadLevel(), while LoadMetaScene stores it and switches scene
 * instead.
 */
#include "gameplay/levels/level_manager.h"

#include "game_services/common/constants.h"
#include "gameplay/data/data_holder.h"
#include "gameplay/data/progress.h"
#include "gameplay/flow/purlmoor_manager.h"
#include "monetisation/game_glue/ga_event_manager.h"

namespace game {
namespace {

using namespace engine;

constexpr int kFlyingOfferEvery = 4;
/// Just longer than the spools' flight.
constexpr float kMiniGameDelay = 0.51f;

}  // namespace

int LevelManager::CurrentLevel() { return currentLevel = Progress::ClassicLevel(); }

void LevelManager::SetCurrentLevel(int index) { Progress::SetClassicLevel(currentLevel = index); }

void LevelManager::LoadLevel() {
  const int index = CurrentLevel();
  GAEventManager::LogLevelStartEvent(index + 1);
  LoadLevelFor_NormalGameMode(index % kLevelsPerStage, index / kLevelsPerStage);
  // The index counts from 0, so the offer comes with indexes 3, 7, 11 and so on, restarts
  // included.
  if ((index + 1) % kFlyingOfferEvery == 0) {
    LoadPanel::Instance().LoadPrfabFormResources(Generic::Constants::Panel_flyingRV,
                                                 LoadPanel::panelParentType::top);
  }
}

void LevelManager::LoadLevel(int index) {
  SetCurrentLevel(index);
  LoadLevel();
}

void LevelManager::LoadLevelFor_NormalGameMode(int levelIndex, int stageIndex) {
  const StageData& stage = DataHolder::Instance().claasic_stages.at(stageIndex);
  const Levels& data = stage._levels.at(levelIndex);
  Level& level = ReplaceLevel(data.levelPrefab, *levelHolder);
  // Set before the spools are placed, as PlaceSpools and Palette() both take their colours from
  // this member.
  _colorData = stage.stageColours;
  level._miniGame->ChangeMatOfStitchPlane(stage.clothTexture.at(StageData::kSewingCloth));
  level.DisableMiniGame();
  level.PlaceSpools(threadPrefabObject, data._reelData, _colorData);
  Host().OnLevelLoaded();
  // The stored index is read here, not the parameters, and adding 1 turns it into a level number.
  if (CurrentLevel() + 1 >= kFirstLevelWithExtraSpool) AddExtraReel();
}

void LevelManager::LoadNextLevel() {
  Advance();
  LoadLevel();
  Host().ShowGamePanel();
}

void LevelManager::LoadMetaScene() {
  Advance();
  PurlmoorManager::Instance().SwitchScene(SceneEnum::Classic_meta_scene);
}

void LevelManager::RelodLevel() {
  if (!Host().IsSolved()) LoadLevel();
}

void LevelManager::LoadLevelByIndexUsingPopUP(int index) {
  // A won level goes on to its result, which pays and then advances the stored level. A swap
  // would bring the HUD, and its way home, back over that screen while it still has to.
  if (Host().IsSolved()) return;
  LoadLevel(index);
  Host().ShowGamePanel();
}

void LevelManager::AddExtraReel() { extraSpool = _currentLevel->AddExtraReel(threadPrefabObject); }

void LevelManager::InitMiniGame() {
  _currentLevel->SetRellPositon();
  // The call belongs to the level, so replacing the level within the delay drops it.
  Tween::DelayedCall(*_currentLevel, kMiniGameDelay, [this] { _currentLevel->EnableMiniGame(); });
}

// Wraps round: with 50 levels, index 49 is followed by 0.
void LevelManager::Advance() {
  SetCurrentLevel((CurrentLevel() + 1) % DataHolder::Instance().ClassicLevelCount());
}

}  // namespace game
