#include "engine/core/screen.h"
#include "engine/ui/inspection.h"
#include "game_services/localisation/localization_manager.h"
#include "gameplay/data/data_holder.h"
#include "screens/hud/gameplay_panel.h"
#include "screens/main_screen_test.h"

namespace game {
namespace {

using namespace Generic::Constants;

class MainScreensLayoutTest : public MainScreenTest {
 protected:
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
    engine::Prefs::SetInt(PlayerPrebs_ChallengeIndex, group);
    for (const char* screen : {Panel_Home, Panel_ChallengeProgress, Panel_ChallengeComplete}) {
      CheckScreen(screen);
    }
  }
}

TEST_F(MainScreensLayoutTest, TheScreensOverALevelFit) {
  StartClassic(79);
  CheckScreen(Panel_LevelComplete);
  Showing<GameplayPanel>().EnablePanel(GameplayPanel::SubPanelType::miniGamePanel);
  Settle();
  CheckEveryLanguageAndShape();
}

}  // namespace
}  // namespace game
