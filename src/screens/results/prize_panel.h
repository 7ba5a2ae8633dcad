#pragma once

#include "gameplay/data/challenge_data.h"
#include "screens/common/screen_panel.h"

namespace game {

/// What the two challenge screens share: they are about one group's prize, and they celebrate when
/// they follow a won level.
class PrizePanel : public ScreenPanel {
 public:
  engine::Handle<engine::Button> close_btn;
  engine::Handle<engine::GameObject> particle;

 protected:
  /// Takes the stored group, shows its texts, and celebrates if a level was just won.
  void InitPrize();
  /// The group that the screen opened with. The stored one may have moved on since.
  const ChallengeGroup& Group() const;
  /// False when it was opened from the home screen.
  static bool FollowsWin();

 private:
  int groupIndex_ = 0;
};

}  // namespace game
