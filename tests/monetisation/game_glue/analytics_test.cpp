/*
 * Checks which events the game passes to its analytics, progression and social services, and in
 * which order, by playing levels, calling the managers directly and raising ad events. Results
 * come from the phone's call journal, and each reading empties it, so calls that a text filter
 * leaves out are lost to later checks. Push messages and the music that ads interrupt are covered
 * too.
 */
#include "game_services/audio/audio_manager.h"
#include "monetisation/facade/bvsdk.h"
#include "monetisation/game_glue/ga_event_manager.h"
#include "monetisation/game_glue/glue_test.h"

namespace game {
namespace {

using Tenvora::Brevio::BVSDK;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;
using testing::ThrowsMessage;

using AnalyticsTest = GlueTest;

TEST_F(AnalyticsTest, PlayReachesEverySinkInOrder) {
  StartClassic(1);
  EXPECT_THAT(TakeCalls("classic_mode_started"),
              ElementsAre(R"(Analytics.logEvent["classic_mode_started"])",
                          R"(PlayAnalytics.SendDesignEvent["classic_mode_started"])",
                          R"(SocialNetwork.LogAppEvent["classic_mode_started",{}])"));
  player->WinClassicLevel();
  Wait(3);
  // Winning is enough: the next level starts, and is reported, without further input.
  EXPECT_THAT(TakeCalls("Progression"),
              ElementsAre(R"(PlayAnalytics.SendProgressionEvent["Complete","level_001"])",
                          R"(PlayAnalytics.SendProgressionEvent["Start","level_002"])"));

  Manager().LogEvent("gift", "size", "big");
  // Naming the stage "gift" lets one filter catch both events. This one has no design event,
  // unlike the one before.
  Manager().Event_StageLevelEnd("gift", "2");
  EXPECT_THAT(
      TakeCalls("gift"),
      ElementsAre(R"(Analytics.logEvent["gift",{"size":"big"}])",
                  R"(SocialNetwork.LogAppEvent["gift",{"size":"big"}])",
                  R"(PlayAnalytics.SendDesignEvent["gift",{"size":"big"},false])",
                  R"(Analytics.logEvent["stage_end",{"stage":"gift","level":"2"}])",
                  R"(SocialNetwork.LogAppEvent["stage_end",{"stage":"gift","level":"2"}])"));
}

TEST_F(AnalyticsTest, ProgressionIsCheckedBeforeAnythingIsSent) {
  Launch();
  // Level 0 is invalid too, but the message must name Init, so the check for initialisation comes
  // before the check of the level.
  EXPECT_THAT([] { GAEventManager::LogLevelStartEvent(0); },
              ThrowsMessage<std::logic_error>(HasSubstr("GAEventManager.Init")));
  GAEventManager::Init();
  EXPECT_THROW(GAEventManager::LogLevelEndEvent_Challenege(0), std::invalid_argument);
  // Refused levels must leave no trace, so the check has to come before the first send.
  EXPECT_THAT(TakeCalls("Progression"), IsEmpty());

  StartAtHome();
  const auto started = GAEventManager::LogLevelStartEventWithTime(1234);
  // Matching only the prefix 2.5 leaves room for the time to round to whole frames. Level numbers
  // are padded to three digits but not cut, giving level_1234 and challenge_level_012.
  Wait(2.55);
  TakeCalls();
  GAEventManager::LogLevelEndEventWithTime(started);
  GAEventManager::LogLevelStartEvent_Challenge(12);
  EXPECT_THAT(
      TakeCalls(),
      ElementsAre(R"(PlayAnalytics.SendProgressionEvent["Complete","level_1234"])",
                  StartsWith(R"(PlayAnalytics.SendDesignEvent["level_time:level_1234",2.5)"),
                  R"(PlayAnalytics.SendProgressionEvent["Start","challenge_level_012"])"));
}

TEST_F(AnalyticsTest, APushTokenIsSplitAfterAHundredUnitsAndMessagesAreLogged) {
  StartAtHome();
  // In UTF-16 units this is 1 + 2 + 97 = 100, but it is 99 code points and 103 bytes in UTF-8, so
  // counting either of those would split elsewhere.
  const std::string hundredUnits = "é🧵" + std::string(97, 'a');
  for (const auto& [part0, part1] :
       {std::pair<std::string, std::string>{hundredUnits, "rest"}, {"short", ""}}) {
    session->Phone().RenewPushToken(part0 + part1);
    Wait(0.1);
    EXPECT_THAT(TakeCalls("logEvent[\"push_token"),
                ElementsAre(R"(Analytics.logEvent["push_token",{"push_token_0":")" + part0 +
                            R"(","push_token_1":")" + part1 + R"("}])"));
  }
  // The token goes to analytics but must not appear in the log.
  EXPECT_FALSE(log.Contains(hundredUnits));

  session->Phone().DeliverPush(R"({"data": {"tenvora.gift": "5"}})");
  Wait(0.1);
  EXPECT_THAT(log.Lines(engine::LogLevel::Error),
              Contains(R"(Message Received: {"tenvora.gift": "5"})"));
}

TEST_F(AnalyticsTest, MusicPausesForAnyAdButOnlyFinishedOnesCount) {
  StartAtHome();
  const engine::AudioSource& music = *AudioManager::Instance().BgMusic->backgroundMusic;
  // The expected count is a running total over all cases, not a number per ad.
  const struct {
    engine::Event<>&shown, &ended;
    int counted;
  } cases[] = {{BVSDK::VideoDisplayEvent(), BVSDK::VideoCancelEvent(), 0},
               {BVSDK::VideoDisplayEvent(), BVSDK::VideoFailEvent(), 0},
               {BVSDK::VideoDisplayEvent(), BVSDK::VideoSuccessEvent(), 1},
               {BVSDK::InterstitialDisplayEvent(), BVSDK::InterstitialCloseEvent(), 2}};
  for (const auto& ad : cases) {
    ad.shown.Raise();
    Wait(1.1);
    EXPECT_FALSE(music.IsPlaying());
    ad.ended.Raise();
    // No frame runs after the event, so the music must resume within the handler itself.
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_EQ(Manager().counter, ad.counted);
    // An ad that counts also sets the timer back to zero; a cancelled or failed video leaves it
    // running.
    EXPECT_EQ(Manager().TimeSeconds == 0, ad.counted > 0);
  }

  while (Manager().counter < 60) BVSDK::InterstitialCloseEvent().Raise();
  // The loop takes the counter from 2 to 60; 40 and 60 are no milestones, so four events are
  // expected.
  EXPECT_THAT(TakeCalls("logEvent[\"ads_watched"),
              ElementsAre(HasSubstr("_10"), HasSubstr("_20"), HasSubstr("_30"), HasSubstr("_50")));
}

}  // namespace
}  // namespace game
