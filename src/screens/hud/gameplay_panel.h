#pragma once

#include "engine/ui/graphics/image.h"
#include "gameplay/flow/gameplay_hud.h"
#include "screens/common/screen_panel.h"

namespace game {

/// The HUD of classic and challenge play. It keeps no state: every refresh reads the stored
/// progress.
class GameplayPanel : public ScreenPanel, public IGameplayHud {
 public:
  using SubPanelType = Generic::EnumClass::SubPanelType;

  engine::Handle<engine::GameObject> gamePanel, miniGamePanel, stageIndicator, countDownTimer;
  engine::Handle<engine::Button> home_btn, collections_btn, undo_btn;
  /// Auto-complete, and restart.
  engine::Handle<engine::Button> autosolve_btn, suffle_btn;
  /// Spends an auto-sewing charge; offers more when none is left.
  engine::Handle<engine::Button> autoSewingCount_btn, autoSewingRv_btn;
  engine::Handle<engine::PlainText> StageName_Text;
  engine::Handle<engine::RichText> autoSewing_CountText, AdsInCount_Text;
  engine::Handle<engine::Image> StageProgress_Image, AdsInFillImage;

  void Init() override;

  /// The game and mini-game panels each replace whatever was showing; the other two are added.
  void EnablePanel(SubPanelType type) override;
  void DisablePanel(SubPanelType type) override { SubPanel(type).SetActive(false); }

  /// Both show the level's name and how far its stage or group has come.
  void UpdatePanelText() override;
  void SetupStageIndicator() { UpdatePanelText(); }

  /// Both show whichever auto-sewing button fits the level and the charges.
  void ModifyMiniGameUI();
  void UpdateAutoFillUI() { ModifyMiniGameUI(); }

  /// Shows a countdown that has `currentTime` seconds left.
  void UpdateAdsIn(float totalTime, float currentTime);

 private:
  /// Unlike the other screens, the HUD plays the button sound after the action.
  void BindHud(engine::Button& button, void (GameplayPanel::*action)());
  engine::GameObject& SubPanel(SubPanelType type) const;
  void HideSubPanels();
  void ShowUnlockedButtons();
  /// The settings fold out over the level's name and the countdown, which step aside meanwhile.
  void FollowSettings();
  void MakeWayForSettings(bool settingsShown);

  void Restart();
  void Undo();
  void OpenCollection();
  void OfferAutoComplete();
  void OfferAutoSewing();
  void AutoSew();
  void GoHome();
};

}  // namespace game
