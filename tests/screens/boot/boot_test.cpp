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
  player->WaitUntil("the main scene", [&](const driver::View& view) {
    shown.insert(shown.end(), view.texts.begin(), view.texts.end());
    return view.scene == "GamePlay";
  });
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
