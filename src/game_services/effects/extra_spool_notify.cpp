/*
 * Alternates between a countdown and five seconds of showing the hand, each starting the other,
 * until the object is disabled.
 */
#include "game_services/effects/extra_spool_notify.h"

#include "engine/core/time.h"

namespace game {
namespace {

constexpr float kHandSeconds = 5;

}  // namespace

void ExtraSpoolNotify::ResetTimer() {
  CancelInvoke();
  Hand->SetActive(false);
  tempTimeForExtraSpool = timeForExtraSpool;
  isExtraSpoolCountDown = true;
}

void ExtraSpoolNotify::OnUpdate() {
  if (!isExtraSpoolCountDown) return;
  tempTimeForExtraSpool -= engine::Time::Delta();
  if (tempTimeForExtraSpool > 0) return;
  Hand->SetActive(true);
  // Without this, every frame would schedule another ResetTimer while the hand is showing.
  isExtraSpoolCountDown = false;
  Invoke([this] { ResetTimer(); }, kHandSeconds);
}

void ExtraSpoolNotify::OnDisable() {
  CancelInvoke();
  if (Hand) Hand->SetActive(false);
  isExtraSpoolCountDown = false;
}

}  // namespace game
