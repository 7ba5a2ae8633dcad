/*
 * Takes a level of classic or challenge play from the delayed start to the result screen. InitCall
 * has the loader of the mode build the level, and OnLevelLoaded clears the state left by the one
 * before. LevelCompleteCheck then sets solved_ and hands over to timed steps: a classic level goes
 * on to the mini game and ends in LevelCompleteCalled, while a challenge level goes straight to
 * EndChallengeLevel. solved_ stays set through sewing, which keeps sorting taps and undo out until
 * the next level loads.
 */
#include "gameplay/control/game_manager.h"

#include "engine/core/app.h"
#include "game_services/audio/audio_manager.h"
#include "game_services/common/constants.h"
#include "gameplay/data/progress.h"
#include "gameplay/flow/purlmoor_manager.h"
#include "gameplay/input/touch_script.h"
#include "monetisation/game_glue/ga_event_manager.h"

namespace game {
namespace {

using namespace engine;
using namespace Generic::Constants;
using Generic::EnumClass::SubPanelType;

constexpr int kFrameRate = 30;
constexpr float kStartDelay = 0.1f;

// The pauses of a level's end.
constexpr float kSolvedToSewing = 1;
constexpr float kSewnToResult = 0.5f;
constexpr float kSolvedToFanfare = 0.5f;
constexpr float kFanfareToProgress = 0.3f;
constexpr float kFanfareToNetworkCheck = 0.2f;

}  // namespace

void GameManager::OnWake() { App::SetTargetFrameRate(kFrameRate); }

void GameManager::OnStart() {
  TouchScript& touch = TouchScript::Instance();
  touch.OnClick.Add(*this, &GameManager::OnMouseClickDetect);
  touch.OnMouseDown.Add(*this, &GameManager::OnMouseDownDetect);
  touch.OnMouseUp.Add(*this, &GameManager::OnMouseUpDetect);
  BackgroundChanger();
  StartRoutine(StartLevelSoon());
}

Routine GameManager::StartLevelSoon() {
  co_await Seconds(kStartDelay);
  InitCall();
}

// Sewing needs both flags right, so the mini game can be enabled while its input is still held
// back by clickDisable.
void GameManager::OnUpdate() {
  if (!clickDisable && isMiniGameEnable) StitchingMouseClickDetectionOnUpdate();
}

// Boss falls through to the level manager, as normal does. The chosen handle is dereferenced, so
// it has to be set for the mode.
LevelLoader& GameManager::Loader() const {
  if (currentMode == GameMode::Challenge) return *challengeManager;
  return *_levelManager;
}

int GameManager::CurrentAutoFillCount() const { return Progress::AutoFillCount(); }
void GameManager::SetCurrentAutoFillCount(int count) { Progress::SetAutoFillCount(count); }
int GameManager::CurrentExtraSpoolCount() const { return Progress::ExtraSpoolCount(); }
void GameManager::SetCurrentExtraSpoolCount(int count) { Progress::SetExtraSpoolCount(count); }

void GameManager::InitCall() {
  if (currentMode == GameMode::Challenge) {
    challengeManager->GenrateLevelForChallenge();
  } else {
    LoadLevel();
  }
  LoadGameplayPanel();
}

void GameManager::LoadLevel() {
  _levelManager->LoadLevel();
  PurlmoorManager::Instance().CheckForRatePopUP();
}

void GameManager::OnLevelLoaded() {
  ResetReelsData();
  resetUndo();
  StopSewingSound();
  // While solved_ stays true, taps, undo and auto-solve are all refused, so a new level has to
  // clear it.
  solved_ = clickDisable = isMiniGameEnable = isFillUpdate = isHandEnable = false;
  _tempTime = _timeToWait;
  BG_meshCollider->SetEnabled(true);
  TutorialCheckMethod();
}

void GameManager::LoadGameplayPanel() {
  gameplayPanel =
      LoadPanel::Instance().LoadPanelByName(Panel_GamePlay, LoadPanel::panelParentType::normal);
  ShowGamePanel();
}

void GameManager::ShowGamePanel() {
  if (Hud()) Hud()->EnablePanel(SubPanelType::gamePanel);
}

// Null until LoadGameplayPanel has run, which is why the callers here test it before use.
IGameplayHud* GameManager::Hud() const {
  return gameplayPanel ? gameplayPanel->Get<IGameplayHud>() : nullptr;
}

// Needs at least one texture: for an empty list the theme index is 0, and at() throws.
void GameManager::BackgroundChanger() {
  _BGmat->OwnMaterial()->SetTexture(
      textures.at(Progress::Theme(static_cast<int>(textures.size()))));
}

void GameManager::ChangeReelType(int index) {
  if (!isMiniGameEnable) Loader().ChangeReelType(index);
}

void GameManager::PlayHaptic() { AudioManager::Instance().PlayHaptic(HapticKind::Selection); }

std::shared_ptr<Material> GameManager::Create_lr_Mat(ThreadType type) {
  return Loader().Create_lr_Mat(type);
}

std::shared_ptr<Material> GameManager::CreateMat(ThreadType type) {
  return Loader().CreateMat(type);
}

// Runs after a finished move and after auto-solve. The test of solved_ lets the ending start once
// per level, however many calls arrive.
void GameManager::LevelCompleteCheck() {
  const ThreadRolls& rolls = CurrentLevel()->_currentThreadRolls;
  const auto isSorted = [](const auto& roll) { return CheckForSameThreadsInReel(*roll); };
  if (solved_ || !std::ranges::all_of(rolls, isSorted)) return;

  solved_ = clickDisable = true;
  ResetReelsData();
  for (const auto& roll : rolls) roll->WithdrawExtraSpoolOffer();
  if (Hud()) Hud()->DisablePanel(SubPanelType::gamePanel);
  if (currentMode == GameMode::Challenge) {
    After(kSolvedToFanfare, [this] { EndChallengeLevel(); });
  } else {
    After(kSolvedToSewing, [this] { EndClassicSorting(); });
  }
}

// The delay is bound to the current level, so one must be loaded when this is called.
// Tween::CancelAll is kept away from these steps by the solved_ test in CancellAllTweens.
void GameManager::After(float seconds, Action step) {
  Tween::DelayedCall(*CurrentLevel(), seconds, std::move(step));
}

// clickDisable is still true from LevelCompleteCheck here, so sewing input and the idle countdown
// wait until it is cleared through SetClickDisable.
void GameManager::EndClassicSorting() {
  LoadPanel::Instance().ClosePrefab(Panel_flyingRV);
  isMiniGameEnable = true;
  _levelManager->InitMiniGame();
  if (Hud()) Hud()->DisablePanel(SubPanelType::stageIndicator);
}

// The flags change at once, so that no further frame or press sews during the pause. The result
// screen opens 0.5 s later, and the network check follows 0.2 s after that.
void GameManager::LevelCompleteCalled() {
  LoadPanel::Instance().ClosePrefab(Panel_flyingRV);
  isMiniGameEnable = isFillUpdate = false;
  clickDisable = true;
  CurrentLevel()->_miniGame->OnFillEnd();
  HideSewingHands();
  StopSewingSound();
  After(kSewnToResult, [this] {
    GAEventManager::LogLevelEndEvent(PurlmoorManager::GetClassicLevelProgress());
    LoadLevelCompletePanel();
    AudioManager::Instance().PlaySFX(EAudio::SFX_LevelComplete);
    After(kFanfareToNetworkCheck, [] { PurlmoorManager::Instance().CheckForInternetCheck(); });
  });
}

void GameManager::LoadLevelCompletePanel() {
  if (Hud()) {
    Hud()->DisablePanel(SubPanelType::miniGamePanel);
    Hud()->EnablePanel(SubPanelType::stageIndicator);
  }
  LoadPanel::Instance().LoadPanelByName(Panel_LevelComplete, LoadPanel::panelParentType::underDef);
  resetUndo();
}

// Both delays start together, 0.5 s after the level is solved: the network check comes at 0.7 s
// and the progress step at 0.8 s. The level number is logged before the challenge manager counts
// the level as won.
void GameManager::EndChallengeLevel() {
  GAEventManager::LogLevelEndEvent_Challenege(PurlmoorManager::GetChallengeLevelNumber());
  AudioManager::Instance().PlaySFX(EAudio::SFX_LevelComplete);
  After(kFanfareToNetworkCheck, [] { PurlmoorManager::Instance().CheckForInternetCheck(); });
  After(kFanfareToProgress, [this] {
    clickDisable = false;
    challengeManager->LevelCompleteCalled();
  });
}

}  // namespace game
