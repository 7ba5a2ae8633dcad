/*
 * Shows the finished group's prize and lets the player claim it. Claiming closes the panel and
 * then picks the next scene from how the panel was reached.
 */
#include "screens/results/challenge_complete_panel.h"

#include "game_services/common/constants.h"
#include "gameplay/flow/purlmoor_manager.h"

namespace game {

void ChallengeCompletePanel::Init() {
  InitPrize();
  prize_image->sprite = Group().prizeImage;
  Bind(*claim_btn, [this] { Claim(); });
  Bind(*home_btn, [this] {
    Close();
    PurlmoorManager::Instance().LoadHome();
  });
  // Its handler is bound, but nothing in this class shows the button again.
  home_btn->Owner().SetActive(false);
}

void ChallengeCompletePanel::UpdatePanelText() {
  Write({prize_text, legacy_prize_text},
        Translated(Group().priceCompletePrefixTextCode) + " " + Translated(Group().priceCode));
}

void ChallengeCompletePanel::Claim() {
  Close();
  PurlmoorManager& flow = PurlmoorManager::Instance();
  // A win takes precedence over the current scene. Without one, and away from the home scene,
  // claiming just closes the panel.
  if (FollowsWin()) {
    flow.SwitchScene(SceneEnum::Challenge_meta_scene);
  } else if (flow.currentScene == SceneEnum::Home_scene) {
    LoadPanel::Instance().ClosePrefab(Generic::Constants::Panel_Home);
    flow.SwitchScene(SceneEnum::Challenge_scene);
  }
}

}  // namespace game
