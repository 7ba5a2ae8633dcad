#include "engine/scene/scenes.h"
#include "screens/main_screen_test.h"

namespace game {
namespace {

using platform::NetworkReachability;
using testing::IsSupersetOf;

using BootTest = MainScreenTest;

TEST_F(BootTest, ShowsItsProgressUntilTheMainSceneHasLoaded) {
  Launch();
  const engine::Action step = [] {};
  engine::Scenes::Register("GamePlay", [](engine::GameObject&) {}, {step, step, step});
  std::vector<std::string> shown;
  for (int frame = 0; frame < 10; ++frame) {
    session->RunFrames();
    std::ranges::copy(Look().texts, std::back_inserter(shown));
  }
  EXPECT_EQ(Look().scene, "GamePlay");
  EXPECT_THAT(shown, IsSupersetOf({"0 %", "33 %", "66 %"}));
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
