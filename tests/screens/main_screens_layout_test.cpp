/*
 * Opens the game's screens in turn and asks the engine for layout problems in each language at
 * three window shapes, then checks how the settings give way to dialogs and to the level's name.
 * Most screens are loaded directly after the stored level or group has been set, which avoids
 * playing up to them. A screen is closed again before the next one is measured, except where the
 * test wants it to lie over a level.
 */
#include "engine/core/screen.h"
#include "engine/ui/inspection.h"
#include "game_services/audio/audio_manager.h"
#include "game_services/localisation/localization_manager.h"
#include "gameplay/data/data_holder.h"
#include "gameplay/data/level_data.h"
#include "screens/hud/gameplay_panel.h"
#include "screens/main_screen_test.h"

namespace game {
namespace {

using namespace Generic::Constants;

class MainScreensLayoutTest : public MainScreenTest {
 protected:
  // Changes shape in the outer loop and runs a frame before measuring, so that the layout follows
  // the new size. Afterwards the last shape, 540x960, and the last language stay in force, so
  // later steps find buttons by name and not by their text.
  void CheckEveryLanguageAndShape() {
    LocalizationManager& texts = LocalizationManager::Instance();
    for (const auto& [width, height] : {std::pair(540, 1260), {720, 960}, {540, 960}}) {
      engine::Screen::SetSize(width, height);
      session->RunFrames();
      for (int language = 0; language < std::ssize(texts.languages); ++language) {
        texts.ChangeLanguage(language);
        EXPECT_THAT(engine::LayoutProblems(), testing::IsEmpty()) << width << 'x' << height;
      }
    }
  }

  void CheckScreen(const char* screen) {
    Open(screen);
    CheckEveryLanguageAndShape();
    LoadPanel::Instance().ClosePrefab(screen);
  }
};

TEST_F(MainScreensLayoutTest, TheScreensOverTheRoomFit) {
  StartAtHome({{"Currency", "0.99999-6"}});
  Press("Setting_btn");
  for (const char* screen :
       {Panel_Home, Panel_MetaRoom, Panel_taptoContinuePanel, Panel_noInternet}) {
    CheckScreen(screen);
  }
  engine::Prefs::SetInt(PlayerPrebs_currentLevel, 79);
  for (int group = 0; group < DataHolder::Instance().ChallengeGroupCount(); ++group) {
    // The group is stored before the screens are loaded, so one start of the game covers each
    // group.
    engine::Prefs::SetInt(PlayerPrebs_ChallengeIndex, group);
    for (const char* screen : {Panel_Home, Panel_ChallengeProgress, Panel_ChallengeComplete}) {
      CheckScreen(screen);
    }
  }
}

TEST_F(MainScreensLayoutTest, TheChallengeScreenAfterAWonLevelFits) {
  // A won level that is not its group's last: the close button goes, and the home button comes.
  StartChallenge(4, 3);
  player->SolveLevel();
  player->WaitForScreen(Panel_ChallengeProgress);
  for (int group = 0; group < DataHolder::Instance().ChallengeGroupCount(); ++group) {
    engine::Prefs::SetInt(PlayerPrebs_ChallengeIndex, group);
    Open(Panel_ChallengeProgress);
    Wait(3);
    // The home button arrives late, hence the three seconds above. The assertion stops the test if
    // either button is missing, because the layout would then be measured without it.
    ASSERT_THAT(ButtonsOf(Panel_ChallengeProgress),
                testing::UnorderedElementsAre("Play_challenge_btn", "Home_btn"));
    CheckEveryLanguageAndShape();
  }
}

TEST_F(MainScreensLayoutTest, TheScreensOverALevelFit) {
  // The level that brings in the extra spool calls it free, on a tag beneath its button.
  StartClassic(kFirstLevelWithExtraSpool);
  ASSERT_TRUE(Look().HasText("Free"));
  CheckEveryLanguageAndShape();
  StartClassic(79);
  CheckScreen(Panel_LevelComplete);
  Showing<GameplayPanel>().EnablePanel(GameplayPanel::SubPanelType::miniGamePanel);
  Settle();
  CheckEveryLanguageAndShape();
}

TEST_F(MainScreensLayoutTest, ADialogFoldsTheSettingsAwayAndDimsThem) {
  StartAtHome({{PlayerPrebs_currentLevel, 43}});
  const SettingController& settings = *AudioManager::Instance().setting;
  // Each opener is paired with the name of its dialog's close button, since the names differ:
  // closeBtn in the first, close_btn in the others.
  const std::pair<const char*, const char*> dialogs[] = {
      {"languagePanelLoadBtn", "closeBtn"},
      {"collection_btn", "close_btn"},
      {"challenege_btn", "close_btn"},
  };
  for (const auto& [opener, close] : dialogs) {
    SCOPED_TRACE(opener);
    Press("Setting_btn");
    // Without this, the later check that the settings are folded away would also pass if they had
    // never opened.
    ASSERT_TRUE(settings.IsPanelShown());
    Press(opener);
    Settle();
    EXPECT_FALSE(settings.IsPanelShown());
    // The dimmer lies over the layer of the settings and the wallet: only the dialog's own close
    // button is left.
    EXPECT_THAT(ButtonsOf("defaultPanel"), testing::IsEmpty());
    EXPECT_THAT(Look().buttons,
                testing::Contains(testing::Field(&driver::ButtonView::name, close)));
    Press(close);
    Settle();
    EXPECT_THAT(ButtonsOf("defaultPanel"), testing::ElementsAre("Setting_btn"));
  }
}

TEST_F(MainScreensLayoutTest, TheLevelsNameStepsAsideForTheSettings) {
  StartClassic(12);
  EXPECT_TRUE(Look().HasText("Level 12"));
  Press("Setting_btn");
  EXPECT_FALSE(Look().HasText("Level 12"));
  // The second press folds the settings away, and the name has to return.
  Press("Setting_btn");
  EXPECT_TRUE(Look().HasText("Level 12"));
}

}  // namespace
}  // namespace game
