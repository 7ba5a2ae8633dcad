/*
 * Sets up a spool and keeps its skin, locks, spin and cages. The colours live in the threads and
 * the cages in their objects' active state; both are read afresh into plain values, judged by the
 * spool rules and applied back to the objects. Init_Start has to run before colours are set,
 * because it hands the threads their palette.
 */
#include "gameplay/sorting/thread_roll.h"

#include "engine/core/time.h"
#include "game_services/audio/audio_manager.h"

namespace game {
namespace {

using namespace engine;

constexpr float kConfettiSeconds = 1;
constexpr float kStraightenSeconds = 0.1f;
constexpr float kUncagePunch = 1.4f;
constexpr float kUncageSeconds = 0.4f;

}  // namespace

void ThreadRoll::Init_Start(std::shared_ptr<const ColorData> palette) {
  palette_ = std::move(palette);
  for (const auto& thread : threads) thread->palette = palette_;
  _fullRollMat = FullRoll->OwnMaterial();
  woolMat_1 = woolBall->OwnMaterial();
  outline_effect->SetEnabled(false);
  total_fill_effect->SetActive(false);
  FullRoll->Owner().SetActive(false);
  percentObj->SetActive(false);
  EnableAndDisAbleHand(false);
  fillComplete = false;
  woolBall->SetEnabled(false);
}

void ThreadRoll::UpdateReelsByIndex(int index) {
  const ReelStandData& skin = standData.at(index);
  // Entries are compared by address, so just the stand at `index` stays active, even if two skins
  // look alike.
  for (const ReelStandData& other : standData) other.standGameObj->SetActive(&other == &skin);
  standMat->OwnMaterial()->SetColor(skin.standColor);
}

Slots ThreadRoll::GetSlots() const {
  Slots slots;
  std::ranges::transform(threads, slots.begin(), [](const auto& thread) { return thread->type; });
  return slots;
}

void ThreadRoll::SetSlots(const Slots& slots) {
  for (size_t i = 0; i < slots.size(); ++i)
    threads[i]->ChangeColour_withOutAnim_createNewMat(slots[i]);
}

void ThreadRoll::SetLock(Lock lock, bool locked) {
  if (locked) {
    // A reason is held once however often it is set, so a single unlock lifts it.
    locks_.insert(lock);
  } else {
    locks_.erase(lock);
  }
  // A spool locked for both Moving and Tutorial stays untappable when the move ends, until the
  // other reason is lifted as well.
  boxCollider->SetEnabled(IsTappable());
}

void ThreadRoll::OnUpdate() {
  if (startRotation) reel->Rotate(kUp, speed * Time::Delta() * rotationDir);
}

void ThreadRoll::ShowConfetii() {
  AudioManager::Instance().PlaySFX(EAudio::SFX_ConvertFollower);
  AudioManager::Instance().PlayHaptic(HapticKind::Success);
  total_fill_effect->SetActive(true);
  Tween::DelayedCall(*this, kConfettiSeconds, [this] { total_fill_effect->SetActive(false); });
  // Spinning can stop at any angle, so the reel is turned back to zero. `startRotation` should be
  // off by then, or OnUpdate would keep turning it against the tween.
  Tween::RotateLocal(*reel, Vec3(0), kStraightenSeconds);
}

Cages ThreadRoll::GetCages() const {
  Cages cages;
  std::ranges::transform(CagesToHide, cages.begin(),
                         [](const auto& cage) { return cage->ActiveSelf(); });
  return cages;
}

void ThreadRoll::DisableCage_withAnim(int i) {
  // The cage goes at once; the punch plays on the thread that it hid.
  DisableCage_withoutAnim(i);
  Tween::PunchScale(threads.at(i)->Owner(), Vec3(kUncagePunch), kUncageSeconds);
}

void ThreadRoll::DisableAllCages() {
  for (int i = 0; i < kSlotsPerSpool; ++i) DisableCage_withoutAnim(i);
}

void ThreadRoll::InitCageing(int hiddenCount) {
  // Old cages are cleared first, so a repeated call leaves none behind. The slots must already
  // hold their colours, since these decide which cages close.
  DisableAllCages();
  const Cages cages = CagesFor(GetSlots(), hiddenCount);
  for (int i = 0; i < kSlotsPerSpool; ++i) {
    if (cages[i]) EnableCage(i);
  }
}

void ThreadRoll::RevealTopThreadReel(int top) {
  const Cages before = GetCages();
  const Cages after = CagesAfterUncovering(GetSlots(), before, top);
  for (int i = kSlotsPerSpool - 1; i >= 0; --i) {
    // Just the cages that come off now are animated; slots that were already open stay still.
    if (before[i] && !after[i]) DisableCage_withAnim(i);
  }
}

}  // namespace game
