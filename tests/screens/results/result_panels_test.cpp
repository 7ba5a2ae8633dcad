/*
 * Plays levels to their end and checks the result screens: what is paid, which buttons are
 * offered, where they lead and what is stored. The helpers finish a classic or a challenge level
 * and wait for the matching screen, after which the tests read the view, the panel component and
 * the preferences. The last test needs no game: it builds the reward meter alone and steps it
 * frame by frame.
 */
#include "engine/core/screen.h"
#include "engine/ui/layout/placement.h"
#include "game_services/localisation/localization_manager.h"
#include "gameplay/data/data_holder.h"
#include "screens/main_screen_test.h"
#include "screens/results/challenege_progress_panel.h"
#include "screens/results/challenge_complete_panel.h"
#include "screens/results/level_complete_panel.h"
#include "support/engine_test.h"

namespace game {
namespace {

using namespace engine;
using namespace Generic::Constants;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::UnorderedElementsAre;

class ResultsTest : public MainScreenTest {
 protected:
  // The classic result comes only after the sewing, so SewAll stands between solving and waiting.
  // The challenge helper below goes without it.
  void FinishClassic(int level) {
    StartClassic(level);
    player->SolveLevel();
    player->SewAll();
    player->WaitForScreen(Panel_LevelComplete);
    Settle();
  }

  // Group and level count from zero, and the caller names the screen because the last level of a
  // group ends on a different one.
  void FinishChallenge(int group, int level, const char* screen) {
    StartChallenge(group, level);
    player->SolveLevel();
    player->WaitForScreen(screen);
    Settle();
  }

  // Looks the name up in the language now in force, so the same group gives another string after a
  // change of language.
  static std::string PrizeName(int group) {
    const auto& groups = DataHolder::Instance().challengeLevelData.challengeLevelGroups;
    return LocalizationManager::Instance().GetText(groups.at(group).priceCode);
  }
};

TEST_F(ResultsTest, ALevelPaysOnceAndLeadsToTheNext) {
  FinishClassic(3);
  EXPECT_TRUE(Look().HasText("60%"));
  EXPECT_FALSE(Showing<LevelCompletePanel>().awsome_image->ActiveSelf());

  // The place is noted before Next is pressed, so that the tap below still lands where the offer
  // was. The player must end with the 50 coins of Next and nothing from the offer.
  const driver::Point offer = Look().Button("RvEarningButton")->at;
  Press("Next");
  session->Tap(offer);
  Wait(2);
  EXPECT_THAT(Look().texts, IsSupersetOf({"50", "Level 4"}));
  EXPECT_FALSE(Look().HasScreen(Panel_LevelComplete));
}

TEST_F(ResultsTest, WhileTheCoinsFlyTheLevelPopupSwapsNothingAndNoWayHomeOpens) {
  StartClassic(6);
  // Noted while the level runs, because the result screen hides this button and the test taps its
  // place later.
  const driver::Point home = Look().Button("home_btn")->at;
  player->SolveLevel();
  player->SewAll();
  player->WaitForScreen(Panel_LevelComplete);
  Settle();
  // Three fingers bring out the developer's level popup, filled in here for level 8.
  session->Touch(std::vector<driver::Point>(3, home));
  // An empty list lifts all the fingers.
  session->Touch({});
  const driver::Point opener = Look().Button("debugBtn")->at;
  Press("debugBtn");
  // Stages hold five levels, so stage 2 and level 3 mean (2 - 1) * 5 + 3 = 8.
  for (const auto& [field, text] : {std::pair("stage", "2"), {"level", "3"}}) {
    Press(field);
    session->Type(text);
  }
  Press("close_btn");

  // The coins fly for 0.8 s, too short for Press, which waits out a click effect after each tap.
  Press("Next");
  session->Tap(opener);
  std::optional<driver::Point> before;
  const driver::View popup = player->WaitUntil("the popup at rest", [&](const driver::View& view) {
    const driver::ButtonView* load = view.Button("load");
    // Swaps in the current position and yields the one from the view before. If the button is
    // missing, the old position is kept. The first sighting has nothing to compare with, so the
    // popup counts as at rest only when two sightings lie less than 10 apart.
    const std::optional<driver::Point> then = std::exchange(before, load ? load->at : before);
    return load && then && glm::distance(load->at, *then) < 10;
  });
  // Loading level 8 now must have no effect: the checks below expect level 7, the one that follows
  // the finished level.
  session->Tap(popup.Button("load")->at);
  EXPECT_FALSE(Look().Button("home_btn")) << "the HUD came back over the result";
  session->Tap(home);
  Wait(2);

  EXPECT_EQ(Look().state, "Classic_scene");
  EXPECT_THAT(Look().texts, IsSupersetOf({"50", "Level 7"}));
  // The stored level counts from zero, so 6 is the level shown as 7.
  EXPECT_EQ(Prefs::GetInt(PlayerPrebs_currentLevel), 6);
}

TEST_F(ResultsTest, AStagesLastLevelShowsTheRosetteAndLeadsToTheRoom) {
  FinishClassic(5);
  // At the end of a stage the rosette is shown and the percentage is not.
  EXPECT_FALSE(Look().HasText("100%"));
  EXPECT_TRUE(Showing<LevelCompletePanel>().awsome_image->ActiveSelf());

  Press("RvEarningButton");
  Wait(1);
  EXPECT_EQ(Look().state, "Classic_meta_scene");
  EXPECT_FALSE(Look().HasScreen(Panel_GamePlay));
  // The offer is taken here in place of Next, and it brings 250 coins where Next brings 50.
  EXPECT_TRUE(Look().HasText("250"));
  EXPECT_EQ(Prefs::GetInt(PlayerPrebs_currentRoomIndex), 3)
      << "2, and one more as the story starts";
}

TEST_F(ResultsTest, TheRosetteTakesTheHoopsPlaceWithinTheStitchedBorder) {
  constexpr float kStitchInset = 15;
  FinishClassic(5);
  for (const auto& [width, height] : {std::pair(540, 960), {540, 1260}, {720, 960}}) {
    SCOPED_TRACE(testing::Message() << width << 'x' << height);
    Screen::SetSize(width, height);
    session->RunFrames();
    // Only visible elements are entered, so a name missing from the map was not on screen.
    // Elements that share a name overwrite each other, which is why only distinct names are looked
    // up.
    std::map<std::string, Rect> shown;
    for (const Canvas* canvas : Canvas::All()) {
      VisitElements(*canvas, [&](GameObject& object, const Placement& placement) {
        if (placement.IsVisible()) shown[object.Name()] = placement.VisibleRect();
      });
    }
    EXPECT_FALSE(shown.contains("Hoop"));
    const Rect& sheet = shown.at("levelCompletePanel");
    // The inset is given in the canvas's own units and has to be scaled, as the rectangles are
    // compared on the screen.
    const Vec2 inset(kStitchInset * Canvas::ScreenScale());
    const Rect inside{sheet.min + inset, sheet.max - inset};
    for (const char* name : {"rays", "awsome_image"}) {
      const Rect& rect = shown.at(name);
      // Both are upright rectangles, so having two opposite corners inside means that the whole of
      // it is inside.
      EXPECT_TRUE(inside.Contains(rect.min) && inside.Contains(rect.max)) << name;
    }
  }
}

TEST_F(ResultsTest, ChallengeProgressFromHomeCanBeClosedAndNeverOffersHome) {
  StartAtHome({{PlayerPrebs_currentLevel, 9}});
  Press("challenege_btn");
  Wait(4);
  EXPECT_THAT(ButtonsOf(Panel_ChallengeProgress),
              UnorderedElementsAre("close_btn", "Play_challenge_btn"));
  EXPECT_TRUE(Look().HasText("0 %"));
  Press("close_btn");
  EXPECT_THAT(Look().screens, ElementsAre(Panel_Home));
}

TEST_F(ResultsTest, ChallengeProgressAfterAWinCountsItAndOffersHomeLate) {
  FinishChallenge(0, 1, Panel_ChallengeProgress);
  const auto& panel = Showing<ChallenegeProgressPanel>();
  // Level index 1 is the second of five, hence two ticks, a fill of 2/5 = 0.4 and 40 %.
  EXPECT_EQ(std::ranges::count_if(panel.ticks, [](auto tick) { return tick->ActiveSelf(); }), 2);
  EXPECT_FLOAT_EQ(panel.prize_fillImage->fillAmount, 0.4f);
  EXPECT_TRUE(Look().HasText("40 %"));
  EXPECT_THAT(panel.prizeText->text, testing::EndsWith(" '" + PrizeName(0) + "'"));
  // The home button is not offered yet at this point, and the press that follows needs it to have
  // come.
  EXPECT_THAT(ButtonsOf(Panel_ChallengeProgress), ElementsAre("Play_challenge_btn"));

  Press("Home_btn");
  EXPECT_THAT(TakeCalls(), HasSubstr("challenge_level_complete_home_pressed"));
  EXPECT_THAT(Look().screens, ElementsAre(Panel_Home));
}

TEST_F(ResultsTest, ChallengeCompleteKeepsItsPrizeThroughALanguageChange) {
  FinishChallenge(0, 4, Panel_ChallengeComplete);
  // The stored group has already moved on to 1. A screen that looked up its prize by that number
  // after the change of language would name the wrong one.
  ASSERT_EQ(Prefs::GetInt(PlayerPrebs_ChallengeIndex), 1);
  const std::string english = PrizeName(0);
  LocalizationManager::Instance().ChangeLanguage(3);
  // If both languages used the same name, the check below would prove nothing.
  ASSERT_NE(PrizeName(0), english);
  EXPECT_THAT(Showing<ChallengeCompletePanel>().prize_text->text, testing::EndsWith(PrizeName(0)));

  EXPECT_THAT(ButtonsOf(Panel_ChallengeComplete), ElementsAre("claim_btn"));
  Press("claim_btn");
  EXPECT_EQ(Look().state, "Challenge_meta_scene");
}

TEST_F(ResultsTest, AGroupStoredAsWonIsClaimedFromHomeAndLeavesNoHomeScreenOverTheLevel) {
  // Levels in a group are numbered 0 to 4, so a stored 5 means that all of them are won and only
  // the claim is left.
  StartAtHome({{PlayerPrebs_currentLevel, 9}, {PLAYERPREFS_ChallengeLevelIndex, 5}});
  Press("challenege_btn");
  Press("claim_btn");
  Settle();
  EXPECT_EQ(Look().state, "Challenge_scene");
  EXPECT_THAT(Look().screens, ElementsAre(Panel_GamePlay));
}

using RewardMeterTest = support::EngineTest;

TEST_F(RewardMeterTest, SwingsThroughEveryBandUntilItIsStopped) {
  GameObject::Create("Meter", nullptr, [](GameObject& root) {
    auto& meter = root.Add<MetterReward>();
    meter.Needle = root.AddChild("Needle");
    meter.claimText = root.Add<RichText>();
    meter.rightSideMaxAngle = {0, 0, -50};
    meter.leftSideMaxAngle = {0, 0, 50};
  });
  MetterReward& meter = *MetterReward::instance();
  std::vector<std::string> shown;
  for (float time = 0; time < 4.4f; time += kFrame) {
    RunFrames();
    // Notes a text only when it differs from the last one, so the list holds one entry for each
    // band the needle enters. The test for an empty list must come first, since back needs an
    // element.
    if (shown.empty() || shown.back() != meter.claimText->text)
      shown.push_back(meter.claimText->text);
  }
  EXPECT_THAT(shown, ElementsAre("250", "150", "100", "150", "250", "150", "100", "150", "250",
                                 "150", "100"));

  EXPECT_EQ(meter.StopArrow(), 100);
  // The needle passed eleven bands in 4.4 seconds, so one that still moved would have time to
  // leave the band in 0.9.
  RunSeconds(0.9f);
  EXPECT_EQ(meter.currentPoint, 100);
}

}  // namespace
}  // namespace game
