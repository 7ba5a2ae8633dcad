#pragma once

#include "screens/common/screen_panel.h"

namespace game {

/// The screen over the room once a stage's story has played.
class MetaRoomPanel : public ScreenPanel {
 public:
  engine::Handle<engine::Button> nextStage_btn, collection_btn, home_btn;
  engine::Handle<engine::RichText> stageNameToLoad;
  engine::Handle<engine::GameObject> swipeIndicator;

  void Init() override;

 private:
  void DisableHand() { swipeIndicator->SetActive(false); }
};

}  // namespace game
