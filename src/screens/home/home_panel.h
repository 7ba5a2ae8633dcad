#pragma once

#include "screens/common/screen_panel.h"

namespace game {

/// The home screen, which stands over the room.
class HomePanel : public ScreenPanel {
 public:
  /// The classic level from which challenges can be played.
  static constexpr int kChallengeUnlockLevel = 10;

  engine::Handle<engine::Button> collection_btn, challenege_btn, Stage_btn;
  /// The next classic level, the next challenge level, and what unlocks challenges.
  engine::Handle<engine::RichText> stageProgressText, collectionProgressText, collectionUnlockText;
  engine::Handle<engine::PlainText> legacy_stageProgressText, legacy_collectionProgressText,
      legacy_collectionUnlockText;
  /// Stands in for the challenge button until that is unlocked.
  engine::Handle<engine::GameObject> challengeLockObj;
  /// The hand that invites a look around the room after a prize.
  engine::Handle<engine::GameObject> ArrowParent;

  void Init() override;
  void UpdatePanelText() override;

 private:
  void DisableHand() { ArrowParent->SetActive(false); }
};

}  // namespace game
