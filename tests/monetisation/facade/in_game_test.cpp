/*
 * Runs the ad layer inside the whole game, driven by a player, where the other fixtures leave the
 * game out. One test follows the journal of outside calls from the consent popup to a won level,
 * the other works through the tester overlay. Options have to be set before the game starts.
 */
#include <algorithm>

#include "harness/game_test.h"

namespace Tenvora::Brevio {
namespace {

using engine::LogLevel;
using testing::Contains;
using testing::Not;

class AdLayerInGame : public harness::GameTest {
 protected:
  /// Each as `target.call[args]`.
  std::vector<std::string> TakeCalls() {
    // Take empties the journal, so each call returns only what came since the one before. The list
    // after the level therefore holds nothing from the time of the popup.
    std::vector<std::string> calls;
    for (const auto& entry : session->Phone().Journal().Take()) {
      calls.push_back(entry.target + "." + entry.call + entry.args);
    }
    return calls;
  }
};

TEST_F(AdLayerInGame, StartsInOrderAfterConsentAndShowsNoAd) {
  Launch();
  player->WaitForScreen("PrivacyPopup");
  Wait(10);
  EXPECT_THAT(TakeCalls(), Not(Contains(testing::ContainsRegex(
                               "^(AdMediation|Attribution|SocialNetwork)|setCustomKey"))));

  player->EnterGame();
  player->WinClassicLevel();
  const auto calls = TakeCalls();
  auto next = calls.begin();
  for (const std::string step :
       {R"(setCustomKey["BVSDK Version","1.47.0"])", R"(setCustomKey["core_json_serializer")",
        R"(setCustomKey["Application Identifier","com.kelvane.purlmoor"])", "Attribution.Start[",
        "getConfigEntries", "IronSourceAdQuality.initialize", "AdMediation.Initialize",
        "AdMediation.LoadInterstitial"}) {
    // Each search starts where the last one ended, so the steps must occur in this order, with
    // other calls allowed in between.
    next =
        std::find_if(next, calls.end(), [&](auto& call) { return call.find(step) != call.npos; });
    ASSERT_NE(next, calls.end()) << step << " is missing or too early";
  }
  // An interstitial is loaded by now, but even a won level must not show it.
  EXPECT_THAT(calls, Not(Contains(testing::ContainsRegex("AdMediation.(Show|LoadBanner)"))));
  EXPECT_THAT(UnexpectedErrors(), testing::IsEmpty());
}

TEST_F(AdLayerInGame, TheTesterOverlayShowsEachKindOfAd) {
  options.device.remoteConfig = {{{"TESTER_GUI_ON", "TRUE"}}};
  // Without revenue, nothing is uploaded to a server that a developer may have running.
  options.device.adRevenue.reset();
  StartAtHome();
  Wait(2);
  // One finger slides round the four corners and back to the first; it is lifted only by the empty
  // touch afterwards.
  for (const driver::Point corner :
       {driver::Point{5, 955}, {5, 5}, {535, 5}, {535, 955}, {5, 955}}) {
    session->Touch({corner});
  }
  session->Touch({});

  Press("Show Banner");
  player->WaitForScreen("TestBanner");

  Press("Show Interstitial");
  player->WaitForScreen("TestInterstitial");
  EXPECT_FALSE(Look().HasScreen("TestBanner"));
  Press("close");
  player->WaitForScreen("TestBanner");

  Press("Show Video");
  // Closing before the reward is earned would count as a cancelled video and log no success.
  player->WaitUntil("the video's end", [](auto& view) { return view.HasText("Reward earned"); });
  Press("close");
  player->WaitForScreen("TestBanner");
  EXPECT_THAT(log.Lines(LogLevel::Info), Contains("TestBVSDK :: VideoSuccessEvent"));

  Press("Hide Banner");
  Press("Exit Tester Mode");
  EXPECT_FALSE(Look().HasScreen("TestBanner"));
  EXPECT_FALSE(Look().Button("Show Video"));
  EXPECT_THAT(UnexpectedErrors(), testing::IsEmpty());
}

}  // namespace
}  // namespace Tenvora::Brevio
