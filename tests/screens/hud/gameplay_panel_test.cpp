/*
 * Plays levels through the shared screen-test base and checks the panel shown over them: its
 * buttons and bar at each level, what the home button reports, the sewing charges and the
 * countdown. Each test starts a level, lets the entrances finish, and then reads the view, the
 * component or the stored preferences. The charge count is handed over as the level starts and is
 * read back from the preferences afterwards.
 */
#include "screens/hud/gameplay_panel.h"

#include "screens/main_screen_test.h"

namespace game {
namespace {

using namespace Generic::Constants;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::UnorderedElementsAreArray;

constexpr char kChargesKey[] = "currentAutoFillCount";

class HudTest : public MainScreenTest {
 protected:
  // Sewing begins only once the level is solved, so this waits for the view to report it. The two
  // further seconds pass before a caller looks at the buttons.
  void ReachSewing(int level, int charges) {
    StartClassic(level, {{kChargesKey, charges}});
    player->SolveLevel();
    player->WaitUntil("the sewing", [](const driver::View& view) { return view.sewing; });
    Wait(2);
  }
};

TEST_F(HudTest, UnlocksItsButtonsAndFillsItsBarByProgress) {
  const std::vector<std::string> basic{"home_btn", "suffle_btn", "undo_btn", "collections_btn"};
  std::vector<std::string> all = basic;
  all.push_back("autosolve_btn");
  // The fill is the level's place in its run of five: level 3 gives 3/5 = 0.6, level 5 a full bar,
  // and level 6 starts again at 0.2.
  const struct {
    bool challenge;
    int level;
    float fill;
    std::vector<std::string> buttons;
  } cases[] = {{false, 3, 0.6f, {}},   {false, 4, 0.8f, basic}, {false, 5, 1, all},
               {true, 4, 0.8f, basic}, {true, 5, 1, all},       {true, 6, 0.2f, all}};
  for (const auto& [challenge, level, fill, buttons] : cases) {
    SCOPED_TRACE(testing::Message() << (challenge ? "challenge " : "classic ") << level);
    // Both challenge arguments count from zero, so level 6 becomes group (6 - 1) / 5 = 1 and level
    // 5 % 5 = 0.
    challenge ? StartChallenge((level - 1) / 5, (level - 1) % 5) : StartClassic(level);
    Settle();
    EXPECT_THAT(ButtonsOf(Panel_GamePlay), UnorderedElementsAreArray(buttons));
    EXPECT_TRUE(Look().HasText("Level " + std::to_string(level)));
    EXPECT_FLOAT_EQ(Showing<GameplayPanel>().StageProgress_Image->fillAmount, fill);
  }
}

TEST_F(HudTest, HomeReportsTheStageThatWasLeftUpToTheSeventh) {
  const auto goHome = [&] {
    // Empties the journal first, so that the returned text holds only what going home caused.
    TakeCalls();
    Press("home_btn");
    Settle();
    EXPECT_THAT(Look().screens, ElementsAre(Panel_Home));
    return TakeCalls();
  };
  StartClassic(32);  // Every fourth level also has the flying offer, which must go too.
  EXPECT_THAT(goHome(),
              AllOf(HasSubstr("classic_home_pressed"), HasSubstr("classic_stage_7_incomplete")));
  StartClassic(36);
  EXPECT_THAT(goHome(), AllOf(HasSubstr("classic_home_pressed"), Not(HasSubstr("incomplete"))));
  StartChallenge(6, 0);
  EXPECT_THAT(goHome(), AllOf(HasSubstr("challenge_home_pressed"),
                              HasSubstr("challenge_stage_7_incomplete")));
  StartChallenge(7, 0);
  EXPECT_THAT(goHome(), Not(HasSubstr("incomplete")));
}

TEST_F(HudTest, AutoSewingOffersChargesWhenThereAreNoneAndThenSpendsOne) {
  ReachSewing(2, 5);
  EXPECT_THAT(ButtonsOf(Panel_GamePlay), IsEmpty());

  ReachSewing(3, 0);
  EXPECT_THAT(ButtonsOf(Panel_GamePlay), ElementsAre("autoSewingRv_btn"));
  Press("autoSewingRv_btn");
  Settle();
  EXPECT_THAT(ButtonsOf(Panel_GamePlay), ElementsAre("autoSewingCount_btn"));
  EXPECT_TRUE(Look().HasText("5"));

  Press("autoSewingCount_btn");
  EXPECT_THAT(ButtonsOf(Panel_GamePlay), IsEmpty());
  player->WaitForScreen(Panel_LevelComplete);
  EXPECT_EQ(engine::Prefs::GetInt(kChargesKey), 4);

  // A count far below zero must still bring the offer, and taking it must leave exactly 5 rather
  // than add 5 to the stored value.
  ReachSewing(3, INT32_MIN);
  Press("autoSewingRv_btn");
  Settle();
  EXPECT_EQ(engine::Prefs::GetInt(kChargesKey), 5);
}

TEST_F(HudTest, TheCountdownShowsWholeSecondsBesideTheOtherPanels) {
  StartClassic(4);
  Settle();
  GameplayPanel& hud = Showing<GameplayPanel>();
  hud.EnablePanel(GameplayPanel::SubPanelType::adCountDown);
  // With 2.7 of 3 seconds left, the text drops the fraction and the fill is the elapsed share, 1 -
  // 2.7 / 3 = 0.1.
  hud.UpdateAdsIn(3, 2.7f);
  EXPECT_THAT(Look().texts, testing::IsSupersetOf({"2", "Level 4"}));
  EXPECT_NEAR(hud.AdsInFillImage->fillAmount, 0.1f, 1e-5);
}

}  // namespace
}  // namespace game
