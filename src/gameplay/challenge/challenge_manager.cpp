/*
 * Deals, builds and advances the challenge levels. The group and level indices live in Progress,
 * and Shape uses them to pick the level's description. GenrateLevelForChallenge stores a random
 * deal in `level`, and LoadLevel builds the spools from it. LevelCompleteCalled moves the indices
 * on, so the next deal follows the next description.
 */
#include "gameplay/challenge/challenge_manager.h"

#include "game_services/common/constants.h"
#include "gameplay/challenge/challenge_rules.h"
#include "gameplay/data/data_holder.h"
#include "gameplay/data/progress.h"
#include "gameplay/flow/purlmoor_manager.h"
#include "monetisation/game_glue/ga_event_manager.h"

namespace game {

using namespace engine;
using namespace Generic::Constants;

int ChallengeManager::CurrentChallengeIndex() const { return Progress::ChallengeGroup(); }
void ChallengeManager::SetCurrentChallengeIndex(int index) { Progress::SetChallengeGroup(index); }
int ChallengeManager::CurrentChallengeSubIndex() const { return Progress::ChallengeLevel(); }
void ChallengeManager::SetCurrentChallengeSubIndex(int index) {
  Progress::SetChallengeLevel(index);
}

void ChallengeManager::GenrateLevelForChallenge() {
  const int totalSpoolCount = GetSpoolCount(Shape().levelType);
  const int tempEmptySpoolCount = Shape().emptySpoolCount;
  // Asks for one colour for each spool that is not to be empty: 8 spools with 2 empty ones need 6
  // colours.
  const std::vector<ThreadType> tempColourData =
      DrawColours(Palette(), totalSpoolCount - tempEmptySpoolCount);
  // The deal is kept in the field because LoadLevel reads it from there, also when the level is
  // restarted.
  level = GenerateLevel(tempColourData, totalSpoolCount);
  LoadLevel();
  GAEventManager::LogLevelStartEvent_Challenge(PurlmoorManager::GetChallengeLevelNumber());
}

Levels ChallengeManager::GenerateLevel(const std::vector<ThreadType>& colours, int total) {
  Levels deal{._reelData = std::vector<ReelData>(total)};
  // Deals at least once, and again from a new pool for as long as some spool comes out already
  // finished.
  do {
    threads = NewThreadPool(colours);
    for (ReelData& spool : deal._reelData) {
      for (ThreadDetails& slot : spool._details) slot.type = GetThreadType();
    }
  } while (HasFinishedSpool(deal));
  return deal;
}

void ChallengeManager::LoadLevel() {
  Level& built = ReplaceLevel(levelObj, *levelObjParent);
  built.reelPosType = Shape().levelType;
  built.PlaceSpools(threadRoll, level._reelData, Palette());
  // Cages are set before the extra spool joins the level, and AddExtraReel then takes all cages
  // off that one.
  HideThreadReel();
  if (PurlmoorManager::GetChallengeLevelNumber() >= kFirstLevelWithExtraSpool) AddExtraReel();
  Host().OnLevelLoaded();
}

void ChallengeManager::LoadNextChallenegeLevel() {
  GenrateLevelForChallenge();
  Host().LoadGameplayPanel();
}

// Builds the same deal again, so the player restarts the same puzzle and no second start event is
// logged. Does nothing before the first level or once it is solved.
void ChallengeManager::RelodLevel() {
  if (_currentLevel && !Host().IsSolved()) LoadLevel();
}

void ChallengeManager::LevelCompleteCalled() {
  LoadPanel& panels = LoadPanel::Instance();
  // The sub-index counts from 0, so finishing the level at 0 makes 1 won. Until the stage is full,
  // that number is also the index of the next level.
  const int won = CurrentChallengeSubIndex() + 1;
  if (won < kLevelsPerStage) {
    SetCurrentChallengeSubIndex(won);
    panels.LoadPanelByName(Panel_ChallengeProgress, LoadPanel::panelParentType::normal);
    return;
  }
  // The screen opens first, so that it finds the prize of the group just finished.
  panels.ClosePrefab(Panel_GamePlay);
  panels.LoadPanelByName(Panel_ChallengeComplete, LoadPanel::panelParentType::normal);
  // The win must be recorded before the index moves on, or it would count for the following group.
  Progress::RecordChallengeGroupWon(CurrentChallengeIndex());
  SetCurrentChallengeSubIndex(0);
  // After the last group the first comes round again: with 5 groups, index 4 goes to (4 + 1) % 5 =
  // 0.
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

const ColorData& ChallengeManager::Palette() const { return DataHolder::Instance().colorData; }

// Reads the saved indices at every call, so the result changes as soon as either is set.
const ChallengeLevel& ChallengeManager::Shape() const {
  const auto& groups = DataHolder::Instance().challengeLevelData.challengeLevelGroups;
  return groups.at(CurrentChallengeIndex()).levels.at(CurrentChallengeSubIndex());
}

}  // namespace game
