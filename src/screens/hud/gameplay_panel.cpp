/*
 * Drives the controls shown during a level. Init hides the sub-panels and binds the buttons;
 * EnablePanel then shows a sub-panel and brings its contents up to date. What appears depends on
 * the scene, the level reached and the stored auto-sewing charges. The button handlers pass their
 * work to GameManager, the level managers or a reward offer, whose callback does the rest.
 */
#include "screens/hud/gameplay_panel.h"

#include <fmt/format.h>

#include "engine/ui/layout/rect_transform.h"
#include "game_services/audio/audio_manager.h"
#include "game_services/common/constants.h"
#include "game_services/panels/effects_util.h"
#include "gameplay/challenge/challenge_manager.h"
#include "gameplay/control/game_manager.h"
#include "gameplay/flow/purlmoor_manager.h"
#include "gameplay/levels/level_manager.h"
#include "monetisation/game_glue/bvsdk_manager.h"

namespace game {

using namespace engine;
using namespace Generic;

namespace {

// The levels, counted from 1, at which the helps appear.
constexpr int kFirstLevelWithAutoSewing = 3;
constexpr int kFirstLevelWithButtons = 4;
constexpr int kFirstLevelWithAutoComplete = 5;

// The plain event is logged for every stage, the numbered one only up to kTrackedStages. The
// format string is typed for int& because stage is passed to fmt::format as an lvalue.
void ReportLeaving(const char* event, fmt::format_string<int&> stageEvent, int stage) {
  BVSDKManager::INSTANCE()->LogEvent(event);
  if (stage > PurlmoorManager::kTrackedStages) return;
  BVSDKManager::INSTANCE()->LogEvent(fmt::format(stageEvent, stage));
}

}  // namespace

void GameplayPanel::Init() {
  HideSubPanels();
  BindHud(*suffle_btn, &GameplayPanel::Restart);
  BindHud(*undo_btn, &GameplayPanel::Undo);
  BindHud(*collections_btn, &GameplayPanel::OpenCollection);
  BindHud(*autosolve_btn, &GameplayPanel::OfferAutoComplete);
  BindHud(*autoSewingRv_btn, &GameplayPanel::OfferAutoSewing);
  BindHud(*autoSewingCount_btn, &GameplayPanel::AutoSew);
  BindHud(*home_btn, &GameplayPanel::GoHome);
  FollowLanguage();
  FollowSettings();
}

void GameplayPanel::FollowSettings() {
  const AudioManager* audio = AudioManager::Existing();
  // Without an audio manager or settings there is nothing to follow, and the tints stay as they
  // are.
  if (!audio || !audio->setting) return;
  audio->setting->onPanelShown.Add(*this, &GameplayPanel::MakeWayForSettings);
  // The event tells of later changes only, so the present state is applied once by hand.
  MakeWayForSettings(audio->setting->IsPanelShown());
}

void GameplayPanel::MakeWayForSettings(bool settingsShown) {
  for (const Handle<GameObject>& element : {stageIndicator, countDownTimer}) {
    // Changes the alpha, not the active flag, which belongs to EnablePanel. Activating both
    // elements when the settings close would bring up a countdown that nobody had enabled.
    RectTransform::Of(*element).tint.a = settingsShown ? 0 : 1;
  }
}

void GameplayPanel::EnablePanel(SubPanelType type) {
  // The two main panels exclude each other, so either one clears everything first. The stage
  // indicator and the countdown are laid over what is already there.
  if (type == SubPanelType::gamePanel || type == SubPanelType::miniGamePanel) HideSubPanels();
  SubPanel(type).SetActive(true);
  switch (type) {
    case SubPanelType::gamePanel:
      // Goes one call deep and no further: the indicator doesn't hide the other panels, so the
      // game panel shown above stays. The mini-game panel makes no such call and leaves the
      // indicator hidden.
      EnablePanel(SubPanelType::stageIndicator);
      return ShowUnlockedButtons();
    case SubPanelType::miniGamePanel:
      return ModifyMiniGameUI();
    case SubPanelType::stageIndicator:
      return UpdatePanelText();
    case SubPanelType::adCountDown:
      return;
  }
}

void GameplayPanel::UpdatePanelText() {
  const auto show = [this](int level, int placeInStage) {
    StageName_Text->text = LevelName(level);
    // The cast makes this a fraction; dividing whole numbers would leave the bar empty until the
    // stage was full.
    StageProgress_Image->fillAmount = static_cast<float>(placeInStage) / kLevelsPerStage;
  };
  if (PurlmoorManager::IsIn(SceneEnum::Classic_scene)) {
    show(PurlmoorManager::GetClassicLevelProgress(), PurlmoorManager::GetStageProgress());
  } else if (PurlmoorManager::IsIn(SceneEnum::Challenge_scene)) {
    // With the added 1, a challenge progress of 0 already fills one step of the bar. In scenes
    // other than these two, the name and bar keep their last values.
    show(PurlmoorManager::GetChallengeLevelNumber(), PurlmoorManager::GetChallengeProgress() + 1);
  }
}

// At most one of the two buttons shows. Below level 3 both are hidden; from there on, 0 charges or
// fewer bring the offer, while 2 charges bring the button that spends them.
void GameplayPanel::ModifyMiniGameUI() {
  const bool isUnlocked = PurlmoorManager::GetClassicLevelProgress() >= kFirstLevelWithAutoSewing;
  const int charges = GameManager::Instance().CurrentAutoFillCount();
  autoSewingRv_btn->Owner().SetActive(isUnlocked && charges <= 0);
  autoSewingCount_btn->Owner().SetActive(isUnlocked && charges > 0);
  autoSewing_CountText->text = std::to_string(charges);
}

void GameplayPanel::UpdateAdsIn(float totalTime, float currentTime) {
  AdsInCount_Text->text = std::to_string(static_cast<int>(currentTime));
  // The bar fills as time runs out: with 4 of 10 seconds left it stands at 0.6. A total of 0
  // counts as full, which avoids the division.
  AdsInFillImage->fillAmount = totalTime > 0 ? (totalTime - currentTime) / totalTime : 1;
}

// Here the action comes before the sound, the reverse of ScreenPanel::Bind.
void GameplayPanel::BindHud(Button& button, void (GameplayPanel::*action)()) {
  EffectsUtil::BindButton(button, *this, [this, action] {
    (this->*action)();
    AudioManager::Instance().OnButton_Play();
  });
}

GameObject& GameplayPanel::SubPanel(SubPanelType type) const {
  // The order must match the values of SubPanelType, which serve as the index. A value past the
  // end makes at() throw.
  const std::array panels{gamePanel, miniGamePanel, stageIndicator, countDownTimer};
  return *panels.at(static_cast<std::size_t>(type));
}

void GameplayPanel::HideSubPanels() {
  for (const auto& panel : {gamePanel, miniGamePanel, stageIndicator, countDownTimer}) {
    panel->SetActive(false);
  }
}

void GameplayPanel::ShowUnlockedButtons() {
  // Stays true in any scene that isn't classic or challenge. In the classic scene, level 4 has the
  // four buttons but not auto-complete, which joins them at level 5. The challenge branch leaves
  // those four as they were.
  bool hasAutoComplete = true;
  if (PurlmoorManager::IsIn(SceneEnum::Classic_scene)) {
    const int level = PurlmoorManager::GetClassicLevelProgress();
    hasAutoComplete = level >= kFirstLevelWithAutoComplete;
    for (const auto& button : {undo_btn, suffle_btn, collections_btn, home_btn}) {
      button->Owner().SetActive(level >= kFirstLevelWithButtons);
    }
  } else if (PurlmoorManager::IsIn(SceneEnum::Challenge_scene)) {
    hasAutoComplete = PurlmoorManager::GetChallengeLevelNumber() >= kFirstLevelWithAutoComplete;
  }
  autosolve_btn->Owner().SetActive(hasAutoComplete);
}

void GameplayPanel::Restart() {
  GameManager& game = GameManager::Instance();
  // Tweens are stopped before the level is reloaded, so none carries on into the new one. Code
  // that waits for a tween has to cope with its early end, as FlyingSpoolScript::Fly does.
  game.CancellAllTweens();
  if (PurlmoorManager::IsIn(SceneEnum::Classic_scene)) {
    game._levelManager->RelodLevel();
  } else {
    ChallengeManager::Instance().RelodLevel();
  }
}

void GameplayPanel::Undo() { GameManager::Instance().Undo(); }

void GameplayPanel::OpenCollection() {
  LoadPanel::Instance().LoadPanelByName(Constants::Panel_Collection,
                                        LoadPanel::panelParentType::top);
}

void GameplayPanel::OfferAutoComplete() {
  BVSDKManager::INSTANCE()->DisplayRV("auto_complete", [this] {
    GameManager::Instance().AutoCompleteFunction();
    // Runs after AutoCompleteFunction, so these buttons end up usable whatever state that call
    // left them in.
    for (const auto& button : {home_btn, collections_btn, undo_btn, autosolve_btn, suffle_btn}) {
      button->SetInteractable(true);
    }
  });
}

void GameplayPanel::OfferAutoSewing() {
  BVSDKManager::INSTANCE()->DisplayRV("autofill", [this] {
    GameManager& game = GameManager::Instance();
    // A stored or remote count may lie any distance below zero.
    const int charges = std::max(game.CurrentAutoFillCount(), 0);
    // Counts from zero at the least, so a stored -3 doesn't eat into the reward: the player gets
    // the full default number.
    game.SetCurrentAutoFillCount(charges + Constants::defaultAutoFillCount());
    // The count is now stored, so this can swap the offer for the button that spends charges.
    ModifyMiniGameUI();
  });
}

void GameplayPanel::AutoSew() {
  GameManager& game = GameManager::Instance();
  // The last stitch can fall while the button is still popping.
  if (!game.CurrentLevel()->_miniGame->IsSewable()) return;
  // The charge is spent after the check above, so a tap that comes too late costs nothing.
  game.SetCurrentAutoFillCount(game.CurrentAutoFillCount() - 1);
  // Hidden at once, so that a second tap can't spend another charge on the same sewing.
  // ModifyMiniGameUI decides when it shows again.
  autoSewingCount_btn->Owner().SetActive(false);
  game.HideSewingHands();
  game.CurrentLevel()->_miniGame->AutoFill();
}

void GameplayPanel::GoHome() {
  Close();
  // The scene picks which events are sent, so it has to be read before LoadHome leaves it.
  if (PurlmoorManager::IsIn(SceneEnum::Classic_scene)) {
    ReportLeaving(Constants::EVENT_CLASSIC_HOME_PRESSED, Constants::EVENT_CLASSIC_STAGE_INCOMPLETE,
                  PurlmoorManager::GetStageNumber());
  } else if (PurlmoorManager::IsIn(SceneEnum::Challenge_scene)) {
    ReportLeaving(Constants::EVENT_CHALLENGE_HOME_PRESSED,
                  Constants::EVENT_CHALLENGE_STAGE_INCOMPLETE,
                  PurlmoorManager::GetChallengeIndex() + 1);
  }
  PurlmoorManager::Instance().LoadHome();
  // The flying offer is a panel of its own, which closing this one doesn't remove, so it is closed
  // by name.
  LoadPanel::Instance().ClosePrefab(Constants::Panel_flyingRV);
}

}  // namespace game
