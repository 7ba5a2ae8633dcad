/*
 * Drives the language dialog as a player would and checks the choice, its storage, the layout of
 * the dialogs and the first detection from the device. The helpers open the dialog, tap a language
 * by its index and read which one is marked. The layout tests go through the managers directly,
 * switching the language while a dialog is open and asking the engine for layout problems after
 * each switch.
 */
#include "content/widgets/buttons.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/inspection.h"
#include "game_services/audio/audio_manager.h"
#include "game_services/localisation/localization_manager.h"
#include "game_services/panels/in_game_notification.h"
#include "game_services/panels/load_panel.h"
#include "harness/game_test.h"
#include "screens/language/language_panel.h"

namespace game {
namespace {

using namespace engine;

class LanguageTest : public harness::GameTest {
 protected:
  void OpenLanguages() {
    Press("Setting_btn");
    Press("languagePanelLoadBtn");
    Wait(0.4);
  }

  // The language buttons share one name, so an id is a position among them in the view's order.
  // The list is a copy, which can be filtered freely, and at throws if the id is past its end.
  void Choose(int id) {
    auto buttons = Look().buttons;
    std::erase_if(buttons, [](const auto& button) { return button.name != "btn"; });
    session->Tap(buttons.at(id).at);
    Wait(0.3);
  }

  // Returns each marked name, so that a check against a single name also fails when two marks are
  // lit or none is.
  static std::vector<std::string> Marked() {
    std::vector<std::string> names;
    for (const auto* button : GameObject::FindComponents<LanguageSelectionButton>()) {
      if (button->activeObj->ActiveSelf()) names.push_back(button->languageName);
    }
    return names;
  }
};

TEST_F(LanguageTest, AChoiceChangesEveryTextAtOnceAndSurvivesARelaunchWithTheSettings) {
  StartClassic(5);
  OpenLanguages();
  EXPECT_THAT(Marked(), testing::ElementsAre("English"));
  Choose(3);
  EXPECT_THAT(Look().texts, testing::IsSupersetOf({"Язык", "Уровень 5"}));
  Press("closeBtn");
  EXPECT_FALSE(Look().HasScreen("LanguagePanel"));
  Press("Setting_btn");
  Press("musicBtn");

  // Starts the game again on what was stored: both the language and the silenced music must come
  // back. Sound effects have to play still, since only the music was switched off.
  Start();
  Wait(0.5);
  EXPECT_TRUE(Look().HasText("Уровень 5"));
  EXPECT_FALSE(AudioManager::Instance().BgMusic->backgroundMusic->IsPlaying());
  EXPECT_TRUE(AudioManager::Instance().PlaySFX(EAudio::SFX_ButtonClick));
  OpenLanguages();
  EXPECT_THAT(Marked(), testing::ElementsAre("Русский"));
}

TEST_F(LanguageTest, TheDialogsFitInEveryLanguage) {
  StartAtHome();
  InGameNotification::Instance().ShowNotification("Saved");
  Wait(0.5);
  EXPECT_TRUE(Look().HasText("Saved"));
  LoadPanel& loader = LoadPanel::Instance();
  for (const char* name :
       {"LanguagePanel", "Collection_ui_Panel_old", "RateUs", "FlyingSpoolPanel"}) {
    GameObject& screen = loader.LoadPanelByName(name, LoadPanel::panelParentType::top);
    // Not each of these screens has this child. Where it exists it is switched on, so that its
    // contents are measured as well.
    if (GameObject* offer = screen.FindChild("selection_panel")) offer->SetActive(true);
    Wait(1);
    for (int id = 0; id < std::ssize(kShippedLanguages); ++id) {
      LocalizationManager::Instance().ChangeLanguage(id);
      // The text is fetched after the change, so the message is measured in the same language as
      // the dialog.
      loader.NotifyMsg(LocalizationManager::Instance().GetText("General_62"));
      EXPECT_THAT(LayoutProblems(), testing::IsEmpty()) << name << " in language " << id;
    }
    loader.ClosePrefab(screen);
  }
}

TEST_F(LanguageTest, AnEleventhLanguageHangsBelowTheDialogAndFailsTheLayoutCheck) {
  StartAtHome();
  OpenLanguages();
  EXPECT_THAT(LayoutProblems(), testing::IsEmpty());

  // Built as the dialog builds its own ten: the grid puts it in a sixth row.
  GameObject& list = *GameObject::Find("Languages");
  // The new button copies the size of an existing one, so its row is as tall as the others.
  const Vec2 size = RectTransform::Of(*list.Children().front()).Size();
  GameObject& eleventh = AddElement(list, "btn", Area::Centered({0, 0}, size));
  eleventh.Add<Button>();
  content::AddLozenge(eleventh, "inActiveObj", Area::Fill(), content::tone::kCream, "").label.text =
      "Eleventh";
  Wait(0.1);
  EXPECT_THAT(LayoutProblems(), testing::ElementsAre("button btn leaves its panel Dialog",
                                                     "text Label leaves its panel Dialog"));
}

TEST_F(LanguageTest, TheDevicesLanguageIsTakenOnlyWhileNoneIsChosen) {
  // Minus one means that no language is chosen. Detection under ko-KR sets 7, and under de-DE that
  // 7 already counts as a choice and must stay.
  StartAtHome({{"currentLanguageID", -1}});
  for (const char* locale : {"ko-KR", "de-DE"}) {
    desktop::DeviceProfile profile = session->Phone().Profile();
    profile.locale = desktop::ParseLocale(locale);
    session->Phone().SetProfile(profile);
    LocalizationManager::Instance().DetectLanguageAndSetIt();
    EXPECT_EQ(LocalizationManager::currentLanguageID(), 7);
  }
}

}  // namespace
}  // namespace game
