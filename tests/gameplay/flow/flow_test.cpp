/*
 * Plays whole sessions through the harness: launching, switching between home and game scenes,
 * leaving a level early and losing the network. What happened is read from the visible state and
 * screens, or from the journal of calls made to the phone.
 */
#include "gameplay/data/progress.h"
#include "gameplay/flow/purlmoor_manager.h"
#include "harness/game_test.h"

namespace game {
namespace {

using FlowTest = harness::GameTest;
using testing::ElementsAre;

TEST_F(FlowTest, TheFirstLaunchPlaysAndLaterOnesOpenTheHomeScreen) {
  Start();
  EXPECT_EQ(Look().state, "Classic_scene");
  EXPECT_THAT(Look().screens, ElementsAre("GamePlayScene_panel"));
  // Without this win the second launch would have no progress to show as "Level 2".
  player->WinClassicLevel();

  Start();
  EXPECT_EQ(Look().state, "Home_scene");
  EXPECT_THAT(Look().screens, ElementsAre("HomePanel"));
  Wait(1);
  EXPECT_TRUE(Look().HasText("Level 2"));
}

TEST_F(FlowTest, AStageOrGroupIsReportedAsStartedOnlyAtItsFirstLevelAndUpToTheSeventh) {
  const struct {
    SceneEnum state;
    int stage, level;
    const char* event;
    bool isSent;
  } cases[] = {{SceneEnum::Classic_scene, 6, 0, "classic_stage_7_started", true},
               {SceneEnum::Classic_scene, 1, 2, "classic_stage_2_started", false},
               {SceneEnum::Classic_scene, 7, 0, "classic_stage_8_started", false},
               {SceneEnum::Challenge_scene, 6, 0, "challenge_stage_7_started", true},
               {SceneEnum::Challenge_scene, 0, 1, "challenge_stage_1_started", false},
               {SceneEnum::Challenge_scene, 7, 0, "challenge_stage_8_started", false}};
  StartAtHome();
  for (const auto& [state, stage, level, event, isSent] : cases) {
    // The classic level is one running number with five levels to a stage: stage 1, level 2 is
    // stored as 7. Challenge progress keeps group and level apart.
    Progress::SetClassicLevel(stage * 5 + level);
    Progress::SetChallengeGroup(stage);
    Progress::SetChallengeLevel(level);
    PurlmoorManager::Instance().SwitchScene(state);
    Wait(0.5);
    const std::string calls = session->Phone().Journal().TakeJson();
    // The mode event is sent in every case. Finding it proves that the journal was filled, so a
    // missing stage event means something.
    EXPECT_THAT(calls, testing::HasSubstr("_mode_started")) << event;
    EXPECT_EQ(calls.find(event) != calls.npos, isSent) << event;
  }
}

TEST_F(FlowTest, NothingOfALevelRunsOnAfterItIsLeft) {
  StartClassic(5);
  Wait(0.5);
  // The button's place is looked up before the move, so that the tap can follow while the thread
  // is still travelling.
  const driver::Point home = Look().Button("home_btn")->at;
  player->Move(0, 4);
  session->Tap(home);
  Wait(5);
  EXPECT_THAT(Look().screens, ElementsAre("HomePanel"));

  Press("Stage_btn");
  player->SolveLevel();
  // The second way out is taken right after the level is solved, when sewing could still be
  // pending.
  PurlmoorManager::Instance().LoadHome();
  Wait(5);
  EXPECT_FALSE(Look().sewing);
  EXPECT_TRUE(Look().spools.empty());
}

TEST_F(FlowTest, GoingOfflineIsNoticedAtTheEndOfTheLevel) {
  Start();
  // The network is cut after the launch, so the notice must come from the check at the level's
  // end.
  session->Phone().SetNetwork(platform::NetworkReachability::NotReachable);
  player->SolveLevel();
  player->SewAll();
  Wait(1);
  EXPECT_THAT(Look().screens,
              ElementsAre("LevelComplete_panel", "GamePlayScene_panel", "NoInternet"));
}

}  // namespace
}  // namespace game
