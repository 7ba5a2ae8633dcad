/*
 * Carries threads from a giver to a receiver in a loop of timed steps. Each step updates one slot
 * on either spool, sends off a flying strand and schedules its own end, where the next step starts
 * or the move closes. An undo runs the same loop with the spools swapped, and uses the count left
 * by the move to know when to stop.
 */
#include "gameplay/sorting/reel_animation_script.h"

#include "game_services/audio/audio_manager.h"
#include "gameplay/sorting/thread_loose.h"

namespace game {
namespace {

using namespace engine;

/// How far above a spool's top thread the next one lands.
constexpr float kLandingRise = 0.4f;

}  // namespace

bool ReelAnimationScript::InitReelAnimation(ThreadRoll& source, ThreadRoll& destination) {
  if (IsEmpty(source.GetSlots()) || IsFull(destination.GetSlots())) return false;
  roll_one = source;
  roll_two = destination;
  iteration = 0;
  isMoveActive = true;
  StartReelAnimation(source, destination);
  return true;
}

void ReelAnimationScript::UndoCalled() {
  // Set before the first step, which reads it to choose the direction of the count.
  undoEnable = true;
  StartReelAnimation(*roll_two, *roll_one);
}

void ReelAnimationScript::StartReelAnimation(ThreadRoll& source, ThreadRoll& destination) {
  giver_ = source;
  receiver_ = destination;
  for (ThreadRoll* roll : {&source, &destination}) roll->SetLock(ThreadRoll::Lock::Moving, true);
  // The first thread goes whatever its colour.
  StartThreadRoll();
}

void ReelAnimationScript::StartThreadRoll() {
  // A move of two threads leaves 2 here; its undo counts 1, then 0.
  iteration += undoEnable ? -1 : 1;
  const TopThread thread = TopOf(giver_->GetSlots());
  const int target = FirstFreeSlot(receiver_->GetSlots());
  // The giver's slot keeps its type until it has unwound, while the receiver's slot takes the
  // colour at once.
  giver_->threads.at(thread.index)->EmptyThread();
  receiver_->threads.at(target)->FillThread(thread.type);

  giver_->SetIsClockWise(false);
  receiver_->SetIsClockWise(true);
  giver_->startRotation = receiver_->startRotation = true;
  ThreadFlyEffect(thread, target);
  AudioManager::Instance().PlaySFX(EAudio::SFX_TaskComplete);
  // At the default 0.45 s this outlasts the 0.4 s unwinding, so the giver's slot already reads
  // `none` when the next top is looked up.
  Tween::DelayedCall(*this, threadMoveTime, [this] { ThreadMoveEffectComplete(); });
}

void ReelAnimationScript::ThreadFlyEffect(TopThread thread, int target) {
  const Vec3 from = giver_->threads.at(thread.index)->Owner().Position();
  // Slot 0 has no thread below it to measure from, so its own position is used.
  const Vec3 to = target == 0
                      ? receiver_->threads[0]->Owner().Position()
                      : receiver_->threads[target - 1]->Owner().Position() + kUp * kLandingRise;
  // It outlasts the last step, so it belongs to the level and not to this record.
  Instantiate<ThreadLoose>(looseThread, Owner().Parent())
      .Fly(from, to, giver_->GetColor(thread.type));
}

void ReelAnimationScript::ThreadMoveEffectComplete() {
  giver_->startRotation = receiver_->startRotation = false;
  // The receiver has just gained a thread, so uniform here means full of one colour and not empty.
  if (IsUniform(receiver_->GetSlots())) receiver_->ShowConfetii();
  RestartReelAnimation();
}

void ReelAnimationScript::RestartReelAnimation() {
  const Slots received = receiver_->GetSlots();
  const TopThread next = TopOf(giver_->GetSlots());
  // The colour test alone would carry too much back: if two greens landed on a green, the undo
  // must stop after two and leave the first one.
  const bool allBack = undoEnable && iteration == 0;
  // An emptied giver ends the loop here too, since its top reads `none` and the receiver's
  // doesn't.
  if (!allBack && !IsFull(received) && next.type == TopOf(received).type) return StartThreadRoll();

  giver_->RevealTopThreadReel(next.index);
  ResetReelsData();
}

void ReelAnimationScript::ResetReelsData() {
  for (const auto& roll : {giver_, receiver_}) roll->SetLock(ThreadRoll::Lock::Moving, false);
  isMoveActive = false;
  if (std::exchange(undoEnable, false)) Owner().Destroy();
  // Raised last, so listeners find the moving locks lifted and `isMoveActive` false.
  onFinished.Raise();
}

}  // namespace game
