#pragma once

#include "engine/ui/graphics/image.h"
#include "screens/results/prize_panel.h"

namespace game {

/// Presents a finished group's prize, and leads to its reveal in the room.
class ChallengeCompletePanel : public PrizePanel {
 public:
  engine::Handle<engine::Button> home_btn, claim_btn;
  engine::Handle<engine::Image> prize_image;
  engine::Handle<engine::RichText> prize_text;
  engine::Handle<engine::PlainText> legacy_prize_text;

  void Init() override;
  void UpdatePanelText() override;

 private:
  void Claim();
};

}  // namespace game
