#pragma once

#include <vector>

#include "gameplay/data/layout_data.h"
#include "gameplay/levels/reel_pos_data.h"
#include "gameplay/sorting/thread_roll.h"
#include "gameplay/stitching/mini_game.h"

namespace game {

/// One step of a tutorial: the spool to tap and the hand that points at it.
struct TutorialData {
  int reelIndex = 0;
  engine::Handle<engine::GameObject> reelHand;
};

/// A level in play: its spools, its tutorial and, in classic play, its mini game. Whatever is
/// pending for a level is owned by it, and so ends when it is restarted or left.
class Level : public engine::Component {
 public:
  ReelPosType reelPosType = ReelPosType::two;
  engine::Handle<ReelPosData> reelData;
  /// In the order of their places, the extra spool last.
  ThreadRolls _currentThreadRolls;

  bool isTutorial = false;
  /// The third is the mini game's; the fourth and fifth may be absent.
  engine::Handle<engine::GameObject> hand1, hand2, hand3, hand4, hand5;
  int tutorialIndex = 0;
  std::vector<TutorialData> tutorialDatas;

  engine::Handle<engine::GameObject> _miniGame_Obj;
  engine::Handle<MiniGame> _miniGame;
  /// The layout of the wool balls.
  ThreadPosType type = ThreadPosType::three;

  /// Takes a variant of its layout family other than the last one used, and fills its places.
  void PlaceSpools(const engine::Template& spool, const std::vector<ReelData>& contents,
                   const ColorData& palette);
  /// Adds the locked extra spool.
  ThreadRoll& AddExtraReel(const engine::Template& spool);
  void ChangeReelType(int index);
  void DisableCamera();

  /// Leaves only the next step's spool tappable, under its hand. False once the steps are used up
  /// and every spool is free again.
  bool NextTutorialStep();
  /// The ball that a hint points at; null when all are sewn.
  engine::Handle<ThreadRoll> FirstUnsewnRoll() const;
  /// Shows the hand that teaches sewing.
  void ShowSewingHand();
  /// Hides every hand, if the sewing hand is showing.
  void DismissSewingHand();

  /// Sends the empty spools away and the full ones to their places beside the cloth.
  void SetRellPositon();
  /// The layout for that many wool balls.
  static ThreadPosType GetIndexByNumber(int number);
  void EnableMiniGame();
  void DisableMiniGame() { _miniGame_Obj->SetActive(false); }

 private:
  ThreadRoll& AddSpool(const engine::Template& spool, engine::GameObject& marker,
                       const Slots& slots);
  void HideHands();

  std::shared_ptr<const ColorData> palette_;
};

}  // namespace game
