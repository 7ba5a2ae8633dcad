#include "screens/home/home_panel.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include <fmt/format.h>

#include "game_services/common/constants.h"
#include "gameplay/data/level_data.h"
#include "gameplay/data/progress.h"
#include "gameplay/flow/purlmoor_manager.h"
#include "gameplay/input/touch_script.h"

namespace game {

using namespace Generic;

namespace {

// The home screen takes the challenge level as stored: from one past a group's last level on, it
// offers the group's prize, and its label counts on. A damaged store may hold any number, and the
// label then stops at the largest that it can show.
int StoredChallengeLevelNumber() {
  const std::int64_t won = Progress::StoredChallengeLevel();
  const std::int64_t number =
      std::int64_t{PurlmoorManager::GetChallengeIndex()} * kLevelsPerStage + won + 1;
  return static_cast<int>(std::clamp<std::int64_t>(number, std::numeric_limits<int>::min(),
                                                   std::numeric_limits<int>::max()));
}

}  // namespace

void HomePanel::Init() {
  Bind(*collection_btn, [] { Open(Constants::Panel_Collection); });
  Bind(*challenege_btn, [] {
    Open(Progress::StoredChallengeLevel() >= kLevelsPerStage ? Constants::Panel_ChallengeComplete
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
        LevelName(StoredChallengeLevelNumber()));
  Write({collectionUnlockText, legacy_collectionUnlockText},
        fmt::format("{} {}", Translated("General_71"), kChallengeUnlockLevel));
}

}  // namespace game
