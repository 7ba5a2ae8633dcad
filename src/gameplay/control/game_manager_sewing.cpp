// GameManager during the mini game: holding a ball, and the hint for an idle player.

#include "engine/core/input.h"
#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "game_services/audio/audio_manager.h"
#include "gameplay/control/game_manager.h"
#include "monetisation/game_glue/bvsdk_manager.h"

namespace game {

using namespace engine;

// A press on any spool takes the hint away and refills the countdown, even if the spool is empty.
// Only one with thread left starts a fill, which OnUpdate then carries on each frame.
void GameManager::OnMouseDownDetect() {
  if (!isMiniGameEnable || clickDisable) return;
  const auto hit = Physics::Pick(Input::PointerPosition());
  if (!hit || hit->object->Tag() != kRollTag) return;

  HideSewingHands();
  // Suspends the countdown while the pointer is down; the release resumes it.
  isHandEnable = true;
  _tempTime = _timeToWait;
  ThreadRoll& held = *hit->object->Get<ThreadRoll>();
  if (EmptyCheck(held)) return;
  CurrentLevel()->_miniGame->OnFillStart(held);
  PlaySewingSound();
  isFillUpdate = true;
}

// With input off a release changes nothing here; LevelCompleteCalled ends the fill and the sound
// itself.
void GameManager::OnMouseUpDetect() {
  if (!isMiniGameEnable || clickDisable) return;
  isFillUpdate = isHandEnable = false;
  StopSewingSound();
  CurrentLevel()->DismissSewingHand();
}

void GameManager::StitchingMouseClickDetectionOnUpdate() {
  // With _timeToWait at 4, the hint comes after 4 seconds without a press, counted from the last
  // release.
  if (!isHandEnable) {
    _tempTime -= Time::Delta();
    if (_tempTime <= 0) FunctionToEnableTutorialHand();
  }
  if (isFillUpdate) CurrentLevel()->_miniGame->OnFillUpdate();
}

void GameManager::FunctionToEnableTutorialHand() {
  // Set even when no unsewn roll is found, or the search would run again every frame.
  isHandEnable = true;
  _currentHandEnableRoll = CurrentLevel()->FirstUnsewnRoll();
  if (_currentHandEnableRoll) _currentHandEnableRoll->EnableAndDisAbleHand(true);
}

void GameManager::HideSewingHands() {
  CurrentLevel()->DismissSewingHand();
  if (_currentHandEnableRoll) _currentHandEnableRoll->EnableAndDisAbleHand(false);
  _currentHandEnableRoll = nullptr;
}

float GameManager::ThreadStichSpeedValue() const {
  return static_cast<float>(BVSDKManager::INSTANCE()->threadStichSpeedValue);
}

void GameManager::ShowMiniGamePanel() {
  if (Hud()) Hud()->EnablePanel(Generic::EnumClass::SubPanelType::miniGamePanel);
}

void GameManager::ShowSewingTutorialHand() {
  CurrentLevel()->ShowSewingHand();
  isHandEnable = true;
}

void GameManager::PlaySewingSound() {
  if (AudioManager::Instance().setting->sfxStatus == SettingController::kOn) _sweingSound->Play();
}

}  // namespace game
