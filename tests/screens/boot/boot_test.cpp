#include "screens/main_screen_test.h"

namespace game {
namespace {

using platform::NetworkReachability;
using testing::Contains;
using testing::MatchesRegex;

using BootTest = MainScreenTest;

TEST_F(BootTest, ShowsItsProgressUntilTheMainSceneHasLoaded) {
  Launch();
  session->RunFrames(2);
  EXPECT_EQ(Look().scene, "Init");
  EXPECT_THAT(Look().texts, Contains(MatchesRegex("[0-9]+ %")));
  player->EnterGame();
  EXPECT_EQ(Look().scene, "GamePlay");
}

TEST_F(BootTest, StaysOnTheNoticeInThePlayersLanguageUntilThereIsANetwork) {
  StartAtHome({{"currentLanguageID", 9}});
  options.device.network = NetworkReachability::NotReachable;
  Launch();
  Press("GotItBtn");
  Settle();
  EXPECT_EQ(Look().scene, "Init");
  EXPECT_TRUE(Look().HasText("Keine Verbindung"));

  session->Phone().SetNetwork(NetworkReachability::ReachableViaCarrierDataNetwork);
  Press("GotItBtn");
  player->WaitForScreen(Generic::Constants::Panel_Home);
}

}  // namespace
}  // namespace game
