/*
 * Draws the group's progress from the stored count of won levels, then offers the next level or
 * the way home. Whether the panel follows a win decides both when the home button appears and how
 * Play starts the level: in place, or through a change of scene.
 */
#include "screens/results/challenege_progress_panel.h"

#include <fmt/format.h>

#include "engine/tween/tween.h"
#include "game_services/common/constants.h"
#include "gameplay/challenge/challenge_manager.h"
#include "gameplay/flow/purlmoor_manager.h"
#include "monetisation/game_glue/bvsdk_manager.h"

namespace game {

using namespace engine;
using namespace Generic;

namespace {

/// After a win the way home is held back, so that playing on is the obvious thing to do.
constexpr float kHomeButtonDelay = 3;

}  // namespace

void ChallenegeProgressPanel::Init() {
  InitPrize();
  ShowProgress();
  Bind(*Play_challenge_btn, [this] { Play(); });
  Bind(*Home_btn, [this] {
    BVSDKManager::INSTANCE()->LogEvent(Constants::EVENT_CHALLENGE_LEVEL_COMPLETE_HOME_PRESSED);
    Close();
    // The HUD stays up between a group's levels, but has no place on the home screen.
    LoadPanel::Instance().ClosePrefab(Constants::Panel_GamePlay);
    PurlmoorManager::Instance().LoadHome();
  });
  // Hidden at first in both cases. After a win the delayed call brings it back; otherwise nothing
  // here shows it.
  Home_btn->Owner().SetActive(false);
  if (FollowsWin()) {
    Tween::DelayedCall(*this, kHomeButtonDelay, [this] { Home_btn->Owner().SetActive(true); });
  }
}

void ChallenegeProgressPanel::UpdatePanelText() {
  Write({prizeText, legacy_prizeText},
        fmt::format("{} '{}'", Translated(Group().priceProgressPrefixTextCode),
                    Translated(Group().priceCode)));
}

void ChallenegeProgressPanel::ShowProgress() {
  const int won = PurlmoorManager::GetChallengeProgress();
  // With 2 levels won, ticks 0 and 1 show and the rest are hidden.
  for (int i = 0; i < std::ssize(ticks); ++i) ticks[i]->SetActive(i < won);
  prize_bgImage->sprite = prize_fillImage->sprite = Group().prizeImage;
  prize_fillImage->fillAmount = static_cast<float>(won) / kLevelsPerStage;
  // Multiplying before dividing matters in whole numbers: 1 of 3 would give 100 / 3 = 33, whereas
  // 1 / 3 first would give 0. The fill above uses a float for the same reason.
  fillPercent->text = fmt::format("{} %", won * 100 / kLevelsPerStage);
}

void ChallenegeProgressPanel::Play() {
  // Stops running tweens before the panel closes, among them the delayed call that would still
  // reach for `Home_btn`.
  Tween::CancelAll();
  Close();
  PurlmoorManager& flow = PurlmoorManager::Instance();
  // Here the challenge manager loads the level directly. From elsewhere, the home panel is closed
  // first and the challenge scene is entered instead.
  if (flow.currentScene == SceneEnum::Classic_scene || FollowsWin()) {
    ChallengeManager::Instance().LoadNextChallenegeLevel();
  } else {
    LoadPanel::Instance().ClosePrefab(Constants::Panel_Home);
    flow.SwitchScene(SceneEnum::Challenge_scene);
  }
}

}  // namespace game
