/*
 * Checks how remote texts turn into typed settings, when they reach the game, and what they change
 * in play. The first test uses the reader alone; the others launch the game with prepared remote
 * values. Values arrive about a second after the fetch result, so a test must wait before reading
 * them, and until then the defaults hold. A later failed fetch leaves the values already read in
 * place.
 */
#include "monetisation/game_glue/remote_values.h"

#include "engine/core/time.h"
#include "engine/storage/prefs.h"
#include "monetisation/game_glue/glue_test.h"
#include "sdk_core/firebase/services/i_firebase_remote_config_service.h"
#include "sdk_core/runtime/container/core.h"

namespace game {
namespace {

using desktop::StringMap;
using Generic::Constants::defaultAutoFillCount;
using testing::ElementsAre;

using RemoteValuesTest = GlueTest;

TEST_F(RemoteValuesTest, ATextThatDoesNotParseGivesTheDefaultAndSaysSo) {
  const struct {
    const char* text;
    int asInt;
    bool asBool;
    // Complaints are counted over both reads. " +8 " is a number but no truth value, so it gives
    // one; 2147483648 is one above the int range and fails both, giving two. An empty text takes
    // the defaults silently.
    int complaints;
  } cases[] = {{"", 3, true, 0},    {" +8 ", 8, true, 1},    {"-2147483648", INT_MIN, true, 1},
               {"0", 0, true, 1},   {" FALSE", 3, false, 1}, {"2147483648", 3, true, 2},
               {"1.5", 3, true, 2}, {"abc", 3, true, 2},     {" ", 3, true, 2}};
  for (const auto& expected : cases) {
    SCOPED_TRACE(expected.text);
    const RemoteValues values(RemoteValues::Texts{{"key", expected.text}});
    testing::internal::CaptureStdout();
    const std::pair read{values.Int("key", 3), values.Bool("key", true)};
    const std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_EQ(read, std::pair(expected.asInt, expected.asBool));
    EXPECT_EQ(std::ranges::count(printed, '\n'), expected.complaints);
  }
}

TEST_F(RemoteValuesTest, ArriveASecondAfterTheResultAndSurviveAFailedFetch) {
  options.device.remoteConfig = StringMap{
      {"thread_stich_speed", "7"},
      {"interstitial_display_level_complete", "1,,1"},
      {"interstitial_display_level_complete_challenge", "0, 1,0"},
      {"is_is_rv_is_delay_secs", "4"},
      {"ad_logic_2", "false"},
      {"rv_auto_fill_allocation", "8"},
  };
  Launch();
  Press("accept");
  // Straight after accepting, the default still holds.
  EXPECT_EQ(Manager().threadStichSpeedValue, 3);

  Wait(kUntilValuesAreRead);
  EXPECT_EQ(Manager().threadStichSpeedValue, 7);
  // One empty entry in "1,,1" discards the whole list for the default, while the space in "0, 1,0"
  // is tolerated.
  EXPECT_EQ(Manager().interstitialDisplayLevel, Manager().InterstitialDisplayLevel_Default);
  EXPECT_THAT(Manager().interstitialDisplayLevel_Challenge, ElementsAre(0, 1, 0));
  EXPECT_TRUE(Manager().ad_logic_1Value);
  EXPECT_FALSE(Manager().ad_logic_2Value);
  EXPECT_EQ(defaultAutoFillCount(), 8);
  // About 1.5 seconds have passed, short of the 4 set remotely.
  EXPECT_FALSE(Manager().IsInterstitalAdTimeMatch());

  // Without remote values the next fetch fails, and the 7 read earlier must stay.
  session->Phone().SetProfile({.remoteConfig = std::nullopt});
  Halvex::Core::GetService<Halvex::Firebase::IFirebaseRemoteConfigService>()->FetchRemoteConfig();
  Wait(4);
  EXPECT_TRUE(log.Contains("Loading Scene with Local Values : True"));
  EXPECT_EQ(Manager().threadStichSpeedValue, 7);
  // Some 5.5 seconds have passed: beyond the remote 4 but far below the default 60, so the remote
  // delay is still in force.
  EXPECT_TRUE(Manager().IsInterstitalAdTimeMatch());

  options.device.remoteConfig.reset();
  // A start without remote values must bring back the defaults, including the charge count read
  // outside the manager.
  Start();
  Wait(kUntilValuesAreRead);
  EXPECT_EQ(Manager().threadStichSpeedValue, 3);
  EXPECT_EQ(Manager().AD_WAIT_TIME, 60);
  EXPECT_EQ(defaultAutoFillCount(), 5);
}

TEST_F(RemoteValuesTest, SetTheSewingPace) {
  const auto secondsToSewLevelOne = [&](const char* speed) {
    options.device.remoteConfig = StringMap{{"thread_stich_speed", speed}};
    StartClassic(1);
    player->SolveLevel();
    // The clock starts only when sewing does, so launching and solving are left out of the
    // measurement.
    player->WaitUntil("the wool", [](const driver::View& view) { return view.sewing; });
    const double start = engine::Time::Now();
    player->SewAll();
    return engine::Time::Now() - start;
  };
  const double slow = secondsToSewLevelOne("6");
  // Lower settings sew faster. Zero must still finish, and sooner than 6.
  EXPECT_LT(secondsToSewLevelOne("1"), slow - 2);
  EXPECT_LT(secondsToSewLevelOne("0"), slow);
}

TEST_F(RemoteValuesTest, SetTheAutoSewingChargesOfARefillButNeverFewerThanOne) {
  // Zero and negative allocations fall back to the default of 5 instead of granting nothing.
  const std::pair<const char*, int> cases[] = {{"37", 37}, {"0", 5}, {"-3", 5}};
  for (const auto& [allocation, charges] : cases) {
    SCOPED_TRACE(allocation);
    options.device.remoteConfig = StringMap{{"rv_auto_fill_allocation", allocation}};
    // Starting with no charges left means that the count seen later comes from the refill.
    StartAtHome({{Generic::Constants::PlayerPrebs_currentLevel, 5}, {"currentAutoFillCount", 0}});
    // Entering the stage earlier could use the default allocation instead of the remote one.
    Wait(kUntilValuesAreRead);
    Press("Stage_btn");
    player->SolveLevel();
    player->WaitUntil("the sewing", [](const driver::View& view) { return view.sewing; });
    Wait(2);
    Press("autoSewingRv_btn");
    player->WaitUntil("the charges", [&](const driver::View& view) {
      return view.HasText(std::to_string(charges));
    });
    // The number on the button and the stored count must agree.
    EXPECT_EQ(engine::Prefs::GetInt("currentAutoFillCount"), charges);
  }
}

}  // namespace
}  // namespace game
