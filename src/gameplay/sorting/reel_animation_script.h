#pragma once

#include "engine/scene/templates.h"
#include "gameplay/sorting/thread_roll.h"

namespace game {

/// One move: it carries threads from spool to spool a step at a time, and can carry them back.
/// Both spools are locked while it runs.
class ReelAnimationScript : public engine::Component {
 public:
  /// Builds an object that carries a ThreadLoose.
  engine::Template looseThread;
  float threadMoveTime = 0.45f;

  /// The move as the player made it: source, destination and number of threads.
  engine::Handle<ThreadRoll> roll_one;
  engine::Handle<ThreadRoll> roll_two;
  int iteration = 0;

  bool isMoveActive = false;
  bool undoEnable = false;

  /// Raised when the move has come to rest, and again when its undo has.
  engine::Event<> onFinished;

  /// False, and nothing starts, when the source is empty or the destination is full.
  bool InitReelAnimation(ThreadRoll& source, ThreadRoll& destination);
  /// Carries back exactly the threads that the move carried. The record is destroyed after that.
  void UndoCalled();

 private:
  void StartReelAnimation(ThreadRoll& source, ThreadRoll& destination);
  void StartThreadRoll();
  void ThreadFlyEffect(TopThread thread, int target);
  void ThreadMoveEffectComplete();
  void RestartReelAnimation();
  void ResetReelsData();

  /// The spools that give and receive now; an undo swaps them.
  engine::Handle<ThreadRoll> giver_;
  engine::Handle<ThreadRoll> receiver_;
};

}  // namespace game
