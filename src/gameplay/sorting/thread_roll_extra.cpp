// ThreadRoll as the locked extra spool.

#include <string>

#include "gameplay/data/progress.h"
#include "gameplay/sorting/thread_roll.h"
#include "monetisation/game_glue/bvsdk_manager.h"

namespace game {

// Exactly one of the two buttons ends up active. With 2 charges the count button shows and the
// text reads 2. With none GetbyRv shows, and the early return leaves the free label and the
// counter as they were.
void ThreadRoll::ActiveExtraSpoolUI() {
  SetLock(Lock::ExtraSpool, true);
  extraSpool_ui->SetActive(true);
  reel->SetActive(false);

  const int charges = Progress::ExtraSpoolCount();
  const bool hasCharge = charges > 0;
  currentReelUIStatus = hasCharge ? ReelUIStatus::count : ReelUIStatus::RV;
  GetbyRv->Owner().SetActive(!hasCharge);
  GetFreeByCountBtn->Owner().SetActive(hasCharge);
  if (!hasCharge) return;

  // The level that introduces the extra spool calls its one charge free.
  const bool isFree = Progress::ClassicLevel() + 1 == kFirstLevelWithExtraSpool && charges == 1;
  freeTextObj->SetActive(isFree);
  CountObj->SetActive(!isFree);
  freeExtraSpoolCount->text = std::to_string(charges);
}

void ThreadRoll::AssignButtonFunctions() {
  GetbyRv->onClick.Add(*this, &ThreadRoll::OnRvButtonClicked);
  GetFreeByCountBtn->onClick.Add(*this, &ThreadRoll::OnCountButtonClicked);
}

void ThreadRoll::WithdrawExtraSpoolOffer() {
  currentReelUIStatus = ReelUIStatus::none;
  GetbyRv->Owner().SetActive(false);
  GetFreeByCountBtn->Owner().SetActive(false);
  extraSpool_ui->SetActive(false);
}

// Doesn't check that a charge is left: it relies on the count button and status being offered only
// while the count is above 0.
void ThreadRoll::OnCountButtonClicked() {
  Progress::SetExtraSpoolCount(Progress::ExtraSpoolCount() - 1);
  UnlockExtraSpool();
}

void ThreadRoll::OnRvButtonClicked() {
  BVSDKManager::INSTANCE()->DisplayRV("extra_reel", [this] { UnlockExtraSpool(); });
}

// Does what the button on offer would do. Once the offer is withdrawn the status is none, so a
// further call spends nothing.
void ThreadRoll::OnClickDetection() {
  if (currentReelUIStatus == ReelUIStatus::RV) {
    OnRvButtonClicked();
  } else if (currentReelUIStatus == ReelUIStatus::count) {
    OnCountButtonClicked();
  }
}

// Both ways of paying end here, and it reverses what ActiveExtraSpoolUI set up.
void ThreadRoll::UnlockExtraSpool() {
  WithdrawExtraSpoolOffer();
  reel->SetActive(true);
  SetLock(Lock::ExtraSpool, false);
}

}  // namespace game
