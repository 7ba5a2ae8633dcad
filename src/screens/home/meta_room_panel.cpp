/*
 * Sets up the screen that leads from the room to the next stage, the collection or home. Each
 * button's work is bound in Init, which also hides the swipe hint and writes the stage number.
 */
#include "screens/home/meta_room_panel.h"

#include <fmt/format.h>

#include "game_services/common/constants.h"
#include "gameplay/flow/purlmoor_manager.h"
#include "gameplay/input/touch_script.h"

namespace game {

using namespace Generic;

void MetaRoomPanel::Init() {
  Bind(*nextStage_btn, [this] {
    // The flow is fetched before Close, and nothing after Close uses this screen's own members.
    PurlmoorManager& flow = PurlmoorManager::Instance();
    flow.defaultPanel->SetActive(true);
    Close();
    flow.SwitchScene(SceneEnum::Classic_scene);
  });
  Bind(*collection_btn, [] { Open(Constants::Panel_Collection); });
  Bind(*home_btn, [this] {
    PurlmoorManager::Instance().SwitchScene(SceneEnum::Home_scene);
    Open(Constants::Panel_Home);
    Close();
  });

  const int stage = PurlmoorManager::GetStageNumber();
  stageNameToLoad->text = fmt::format("Stage {}", stage);
  DisableHand();
  // A press anywhere hides the hint again, should it have been shown since Init.
  TouchScript::Instance().OnMouseDown.Add(*this, &MetaRoomPanel::DisableHand);

  // The first story leads only onward.
  home_btn->Owner().SetActive(stage > 1);
  collection_btn->Owner().SetActive(stage > 1);
}

}  // namespace game
