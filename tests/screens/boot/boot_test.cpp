/*
 * Tests the start of the game frame by frame, from the loading progress through the privacy popup
 * to the first level, and the notice that stands in the way without a network. The tests launch
 * the game without waiting for a screen, then run single frames and look at what is drawn after
 * each. Shown and Overlap turn the canvases into named boxes that can be compared.
 */
#include <map>

#include "engine/scene/scenes.h"
#include "engine/ui/layout/canvas.h"
#include "engine/ui/layout/placement.h"
#include "screens/main_screen_test.h"

namespace game {
namespace {

using platform::NetworkReachability;
using testing::IsSupersetOf;

class BootTest : public MainScreenTest {
 protected:
  /// The screen boxes of the elements that are drawn now, by name; the last of a name wins.
  static std::map<std::string, engine::Rect> Shown() {
    std::map<std::string, engine::Rect> shown;
    for (const engine::Canvas* canvas : engine::Canvas::All()) {
      engine::VisitElements(*canvas, [&](engine::GameObject& object, const engine::Placement& at) {
        if (at.IsVisible()) shown[object.Name()] = at.ScreenRect();
      });
    }
    return shown;
  }

  static bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    // Both comparisons are strict, so boxes that merely share an edge don't overlap.
    return glm::all(glm::lessThan(a.min, b.max)) && glm::all(glm::lessThan(b.min, a.max));
  }
};

TEST_F(BootTest, ShowsItsProgressUntilTheMainSceneHasLoaded) {
  Launch();
  const engine::Action step = [] {};
  // Three loading steps that do nothing make the progress pass through 0/3, 1/3 and 2/3, the
  // percentages expected below.
  engine::Scenes::Register("GamePlay", [](engine::GameObject&) {}, {step, step, step});
  std::vector<std::string> shown;
  for (int frame = 0; frame < 10; ++frame) {
    session->RunFrames();
    // Texts are gathered from every frame, because each percentage is replaced by the next.
    std::ranges::copy(Look().texts, std::back_inserter(shown));
  }
  EXPECT_EQ(Look().scene, "GamePlay");
  EXPECT_THAT(shown, IsSupersetOf({"0 %", "33 %", "66 %"}));
}

TEST_F(BootTest, TheFirstFramesShowTheLogoBeforeThePopupAndTheLevelWholeWithItsHud) {
  Launch();
  bool sawLogo = false;
  bool sawPopup = false;
  for (int frame = 0; !Look().HasScreen("PrivacyPopup") || frame < 30; ++frame) {
    ASSERT_LT(frame, 300) << "the popup never opened";
    const auto shown = Shown();
    if (Look().HasScreen("PrivacyPopup")) {
      sawPopup = true;
      EXPECT_TRUE(sawLogo) << "the popup came before the logo, in frame " << frame;
      // The logo stays in view above the popup while the main scene takes over behind it.
      ASSERT_TRUE(shown.contains("Logo") && shown.contains("Dialog")) << frame;
      EXPECT_FALSE(Overlap(shown.at("Logo"), shown.at("Dialog"))) << frame;
    }
    // Set after the popup's check, so a logo that first shows in the same frame as the popup comes
    // too late.
    sawLogo = sawLogo || shown.contains("Logo");
    session->RunFrames();
  }
  // If the popup opens only at frame 30 or later, the loop ends before its body has seen it, and
  // nothing above was checked.
  ASSERT_TRUE(sawPopup);

  session->Tap(Look().Button("accept")->at);
  for (int frame = 0; frame < 30; ++frame) {
    session->RunFrames();
    const driver::View view = Look();
    // While the curtain hangs, it hides whatever has opened beneath it.
    if (const engine::GameObject* curtain = engine::GameObject::Find("Curtain")) {
      if (const engine::GameObject* hud =
              engine::GameObject::Find(Generic::Constants::Panel_GamePlay)) {
        EXPECT_GT(curtain->Get<engine::Canvas>()->sortOrder,
                  hud->GetInParent<engine::Canvas>()->sortOrder);
      }
      // What the level must show is checked only once the curtain is gone.
      continue;
    }
    ASSERT_TRUE(view.HasScreen(Generic::Constants::Panel_GamePlay)) << frame;
    EXPECT_TRUE(view.HasText("Level 1")) << "frame " << frame;
    EXPECT_FALSE(view.spools.empty()) << "frame " << frame;
  }
}

TEST_F(BootTest, StaysOnTheNoticeInThePlayersLanguageUntilThereIsANetwork) {
  StartAtHome({{"currentLanguageID", 9}});
  // The start before this sets the language; the missing network applies to the launch that
  // follows.
  options.device.network = NetworkReachability::NotReachable;
  Launch();
  Press("GotItBtn");
  Settle();
  EXPECT_EQ(Look().scene, "Init");
  EXPECT_TRUE(Look().HasText("Keine Verbindung"));

  session->Phone().SetNetwork(NetworkReachability::ReachableViaCarrierDataNetwork);
  // The same button that left the notice in place now leads on to the home screen.
  Press("GotItBtn");
  player->WaitForScreen(Generic::Constants::Panel_Home);
}

}  // namespace
}  // namespace game
