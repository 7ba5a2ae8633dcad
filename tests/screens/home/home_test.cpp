/*
 * Tests what the home screen offers at different points of progress, and the ways to and from the
 * room, challenge and story screens. Each test writes a stored position, starts the game there and
 * compares the buttons, texts and open screens. Stored levels count from 0 while the labels count
 * from 1. Several tests close the home screen first and then switch scenes, so that a later wait
 * for it finds a new one.
 */
#include "engine/core/time.h"
#include "gameplay/flow/purlmoor_manager.h"
#include "screens/home/home_panel.h"
#include "screens/main_screen_test.h"

namespace game {
namespace {

using namespace Generic::Constants;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::UnorderedElementsAre;

using HomeTest = MainScreenTest;

TEST_F(HomeTest, ChallengesUnlockAtLevelTen) {
  StartAtHome({{PlayerPrebs_currentLevel, 8}});
  Settle();
  EXPECT_THAT(ButtonsOf(Panel_Home), UnorderedElementsAre("Stage_btn", "collection_btn"));
  EXPECT_THAT(Look().texts, IsSupersetOf({"Level 9", "Unlocks at level 10"}));

  // Index 9 is level 10, the first with challenges. Group 2 and level 3 give the challenge label 2
  // * 5 + 3 + 1 = 14.
  StartAtHome({{PlayerPrebs_currentLevel, 9},
               {PlayerPrebs_ChallengeIndex, 2},
               {PLAYERPREFS_ChallengeLevelIndex, 3}});
  Settle();
  EXPECT_THAT(Look().texts, IsSupersetOf({"Level 10", "Level 14"}));
  EXPECT_FALSE(Look().HasText("Unlocks at level 10"));
  Press("challenege_btn");
  EXPECT_THAT(Look().screens, ElementsAre(Panel_Home, Panel_ChallengeProgress));
}

TEST_F(HomeTest, TheChallengeButtonOffersThePrizeFromOnePastTheGroupsLastLevel) {
  const struct {
    int stored;
    std::string_view screen, label;
  } cases[] = {
      {4, Panel_ChallengeProgress, "Level 15"},      {5, Panel_ChallengeComplete, "Level 16"},
      {6, Panel_ChallengeComplete, "Level 17"},      {-1, Panel_ChallengeProgress, "Level 10"},
      {1000, Panel_ChallengeComplete, "Level 1011"},
  };
  // The label is always the stored level plus 11, even outside the group: -1 gives 10 and 1000
  // gives 1011. The prize screen opens from 5 on, the first value past the group's levels 0 to 4.
  for (const auto& [stored, screen, label] : cases) {
    SCOPED_TRACE(stored);
    StartAtHome({{PlayerPrebs_currentLevel, 9},
                 {PlayerPrebs_ChallengeIndex, 2},
                 {PLAYERPREFS_ChallengeLevelIndex, stored}});
    Settle();
    EXPECT_TRUE(Look().HasText(label));
    Press("challenege_btn");
    EXPECT_THAT(Look().screens, ElementsAre(Panel_Home, screen));
  }
}

TEST_F(HomeTest, ASecondTapDuringAClickEffectIsLost) {
  StartAtHome();
  Settle();
  const driver::View home = Look();
  session->Tap(home.Button("Stage_btn")->at);
  // Uses the place seen before the first tap, so it lands where the button was while the first
  // click's effect still runs.
  session->Tap(home.Button("collection_btn")->at);
  Settle();
  EXPECT_EQ(Look().state, "Classic_scene");
  EXPECT_THAT(Look().screens, ElementsAre(Panel_GamePlay));
}

TEST_F(HomeTest, TheHandShowsOnlyAfterAPrizeAndGoesAtTheFirstTouch) {
  StartAtHome({{PlayerPrebs_ChallengeIndex, 1}});
  EXPECT_FALSE(Showing<HomePanel>().ArrowParent->ActiveSelf());

  // With the old screen left open, the wait below could end on it before the new one has opened.
  LoadPanel::Instance().ClosePrefab(Panel_Home);
  PurlmoorManager::Instance().SwitchScene(SceneEnum::Challenge_meta_scene);
  player->WaitForScreen(Panel_Home);
  EXPECT_TRUE(Showing<HomePanel>().ArrowParent->ActiveSelf());
  session->Tap({270, 480});
  EXPECT_FALSE(Showing<HomePanel>().ArrowParent->ActiveSelf());
}

TEST_F(HomeTest, TheRoomScreenLeadsOnlyOnwardInTheFirstStage) {
  const auto openAt = [&](int levelIndex) {
    StartAtHome({{PlayerPrebs_currentLevel, levelIndex}});
    LoadPanel::Instance().ClosePrefab(Panel_Home);
    Open(Panel_MetaRoom);
  };
  // Index 4 is the last level of the first stage, where the way home isn't offered yet; index 5
  // below begins stage 2.
  openAt(4);
  EXPECT_THAT(ButtonsOf(Panel_MetaRoom), ElementsAre("nextStage_btn"));
  Press("nextStage_btn");
  Settle();
  EXPECT_THAT(Look().screens, ElementsAre(Panel_GamePlay));

  openAt(5);
  EXPECT_TRUE(Look().HasText("Stage 2"));
  Press("home_btn");
  Settle();
  EXPECT_THAT(Look().screens, ElementsAre(Panel_Home));
}

TEST_F(HomeTest, ATapAnywhereSkipsAheadInAStory) {
  const auto secondsToHome = [&](bool tap) {
    StartAtHome({{PlayerPrebs_currentLevel, 5}});
    LoadPanel::Instance().ClosePrefab(Panel_Home);
    PurlmoorManager::Instance().SwitchScene(SceneEnum::Classic_meta_scene);
    player->WaitForScreen(Panel_taptoContinuePanel);
    // The time runs from the story's screen to the home screen, so the launch doesn't count.
    const double start = engine::Time::Now();
    if (tap) session->Tap({30, 400});
    player->WaitForScreen(Panel_Home);
    return engine::Time::Now() - start;
  };
  // Each run starts the game anew, so it doesn't matter which of the two is measured first. The
  // tap has to save more than a second.
  EXPECT_LT(secondsToHome(true), secondsToHome(false) - 1);
}

}  // namespace
}  // namespace game
