#pragma once

#include <vector>

#include "engine/ui/graphics/image.h"
#include "screens/results/prize_panel.h"

namespace game {

/// Shows how much of a group's prize is earned, and starts the group's next level.
class ChallenegeProgressPanel : public PrizePanel {
 public:
  engine::Handle<engine::Button> Play_challenge_btn, Home_btn;
  /// One for each level of the group.
  std::vector<engine::Handle<engine::GameObject>> ticks;
  engine::Handle<engine::RichText> prizeText;
  engine::Handle<engine::PlainText> legacy_prizeText;
  /// The prize's picture, and the copy over it that fills up.
  engine::Handle<engine::Image> prize_bgImage, prize_fillImage;
  engine::Handle<engine::RichText> fillPercent;

  void Init() override;
  void UpdatePanelText() override;

 private:
  void ShowProgress();
  void Play();
};

}  // namespace game
