#include "engine/storage/prefs.h"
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
  player->WinClassicLevel();

  Start();
  EXPECT_EQ(Look().state, "Home_scene");
  EXPECT_THAT(Look().screens, ElementsAre("HomePanel"));
  Wait(1);
  EXPECT_TRUE(Look().HasText("Level 2"));
}

TEST_F(FlowTest, NothingOfALevelRunsOnAfterItIsLeft) {
  StartClassic(5);
  Wait(0.5);
  const driver::Point home = Look().Button("home_btn")->at;
  player->Move(0, 4);
  session->Tap(home);
  Wait(5);
  EXPECT_THAT(Look().screens, ElementsAre("HomePanel"));

  Press("Stage_btn");
  player->SolveLevel();
  PurlmoorManager::Instance().LoadHome();
  Wait(5);
  EXPECT_FALSE(Look().sewing);
  EXPECT_TRUE(Look().spools.empty());
}

TEST_F(FlowTest, GoingOfflineIsNoticedAtTheEndOfTheLevel) {
  Start();
  session->Phone().SetNetwork(platform::NetworkReachability::NotReachable);
  player->SolveLevel();
  player->SewAll();
  Wait(1);
  EXPECT_THAT(Look().screens,
              ElementsAre("LevelComplete_panel", "GamePlayScene_panel", "NoInternet"));
}

}  // namespace
}  // namespace game
