#include "gameplay/challenge/challenge_manager.h"

#include "game_services/common/constants.h"
#include "gameplay/challenge/challenge_rules.h"
#include "gameplay/data/data_holder.h"
#include "gameplay/data/progress.h"
#include "gameplay/flow/purlmoor_manager.h"
#include "monetisation/game_glue/ga_event_manager.h"

namespace game {
namespace {

using namespace engine;
using namespace Generic::Constants;

/// Counted from 1 over all groups.
constexpr int kFirstLevelWithExtraSpool = 5;

}  // namespace

int ChallengeManager::CurrentChallengeIndex() const { return Progress::ChallengeGroup(); }
void ChallengeManager::SetCurrentChallengeIndex(int index) { Progress::SetChallengeGroup(index); }
int ChallengeManager::CurrentChallengeSubIndex() const { return Progress::ChallengeLevel(); }
void ChallengeManager::SetCurrentChallengeSubIndex(int index) {
  Progress::SetChallengeLevel(index);
}

void ChallengeManager::GenrateLevelForChallenge() {
  const int totalSpoolCount = GetSpoolCount(Shape().levelType);
  const std::vector<ThreadType> colours =
      DrawColours(DataHolder::Instance().colorData, totalSpoolCount - Shape().emptySpoolCount);
  level = GenerateLevel(colours, totalSpoolCount);
  LoadLevel();
  GAEventManager::LogLevelStartEvent_Challenge(PurlmoorManager::GetChallengeLevelNumber());
}

void ChallengeManager::LoadLevel() {
  if (_currentLevel) _currentLevel->Owner().DestroyImmediate();
  _currentLevel = Instantiate<Level>(levelObj, levelObjParent.Get());
  _currentLevel->DisableCamera();
  _currentLevel->reelPosType = Shape().levelType;
  _currentLevel->PlaceSpools(threadRoll, level._reelData, DataHolder::Instance().colorData);
  HideThreadReel();
  if (PurlmoorManager::GetChallengeLevelNumber() >= kFirstLevelWithExtraSpool) AddExtraReel();
  Host().OnLevelLoaded();
}

void ChallengeManager::LoadNextChallenegeLevel() {
  GenrateLevelForChallenge();
  Host().LoadGameplayPanel();
}

void ChallengeManager::RelodLevel() {
  if (_currentLevel && !Host().IsSolved()) LoadLevel();
}

void ChallengeManager::LevelCompleteCalled() {
  LoadPanel& panels = LoadPanel::Instance();
  const int won = CurrentChallengeSubIndex() + 1;
  if (won < kLevelsPerStage) {
    SetCurrentChallengeSubIndex(won);
    panels.LoadPanelByName(Panel_ChallengeProgress, LoadPanel::panelParentType::normal);
    return;
  }
  // The screen opens first, so that it finds the prize of the group just finished.
  panels.ClosePrefab(Panel_GamePlay);
  panels.LoadPanelByName(Panel_ChallengeComplete, LoadPanel::panelParentType::normal);
  SetCurrentChallengeSubIndex(0);
  SetCurrentChallengeIndex((CurrentChallengeIndex() + 1) %
                           DataHolder::Instance().ChallengeGroupCount());
}

void ChallengeManager::HideThreadReel() {
  for (const auto& roll : _currentLevel->_currentThreadRolls) {
    roll->InitCageing(Shape().HiddenThreadCount);
  }
}

void ChallengeManager::AddExtraReel() {
  extraReel = _currentLevel->AddExtraReel(threadRoll);
  extraReel->DisableAllCages();
}

void ChallengeManager::ChangeReelType(int index) {
  if (_currentLevel) _currentLevel->ChangeReelType(index);
}

const ChallengeLevel& ChallengeManager::Shape() const {
  const auto& groups = DataHolder::Instance().challengeLevelData.challengeLevelGroups;
  return groups.at(CurrentChallengeIndex()).levels.at(CurrentChallengeSubIndex());
}

}  // namespace game
