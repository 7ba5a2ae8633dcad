#include "screens/home/home_panel.h"

#include <fmt/format.h>

#include "game_services/common/constants.h"
#include "gameplay/data/progress.h"
#include "gameplay/flow/purlmoor_manager.h"
#include "gameplay/input/touch_script.h"

namespace game {

using namespace Generic;

void HomePanel::Init() {
  Bind(*collection_btn, [] { Open(Constants::Panel_Collection); });
  Bind(*challenege_btn, [] {
    Open(Progress::IsChallengeGroupWon() ? Constants::Panel_ChallengeComplete
                                         : Constants::Panel_ChallengeProgress);
  });
  Bind(*Stage_btn, [this] {
    PurlmoorManager::Instance().SwitchScene(SceneEnum::Classic_scene);
    Close();
  });

  TouchScript::Instance().OnMouseDown.Add(*this, &HomePanel::DisableHand);
  ArrowParent->SetActive(PurlmoorManager::IsIn(SceneEnum::Challenge_meta_scene));

  const bool isUnlocked = PurlmoorManager::GetClassicLevelProgress() >= kChallengeUnlockLevel;
  challenege_btn->Owner().SetActive(isUnlocked);
  challengeLockObj->SetActive(!isUnlocked);

  FollowLanguage();
  UpdatePanelText();
}

void HomePanel::UpdatePanelText() {
  Write({stageProgressText, legacy_stageProgressText},
        LevelName(PurlmoorManager::GetClassicLevelProgress()));
  Write({collectionProgressText, legacy_collectionProgressText},
        LevelName(PurlmoorManager::GetChallengeLevelNumber()));
  Write({collectionUnlockText, legacy_collectionUnlockText},
        fmt::format("{} {}", Translated("General_71"), kChallengeUnlockLevel));
}

}  // namespace game
