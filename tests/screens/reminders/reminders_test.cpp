/*
 * Checks the reminders that are scheduled when the game goes to the background and cancelled when
 * it returns. The fake phone's journal is the evidence: the helpers drain it, keep the
 * notification calls and parse what was sent. Tests set the remote configuration before the start,
 * wait until the reminders are prepared, and then step away.
 */
#include <set>

#include <nlohmann/json.hpp>

#include "engine/scene/scenes.h"
#include "harness/game_test.h"
#include "screens/reminders/mobile_notification_manager.h"
#include "sdk_core/firebase/services/i_firebase_remote_config_service.h"
#include "sdk_core/runtime/container/core.h"

namespace game {
namespace {

using desktop::StringMap;
using Packages::LocalNotification::MobileNotificationManager;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr int kHour = 3600;
constexpr double kUntilPrepared = 7.5;

class RemindersTest : public harness::GameTest {
 protected:
  // Taking the journal empties it, so calls to other targets are dropped here for good. A call and
  // its arguments are joined into one string, such as CancelAll[].
  std::vector<std::string> TakeCalls() {
    std::vector<std::string> calls;
    for (const auto& entry : session->Phone().Journal().Take()) {
      if (entry.target == "Notifications") calls.push_back(entry.call + entry.args);
    }
    return calls;
  }

  /// Goes to the background and back, and returns what was scheduled in between.
  std::vector<nlohmann::json> StepAway() {
    // Older calls are discarded first, because each call read during the pause is parsed as a Send
    // whose second argument describes the reminder. The cancelling on return happens after that
    // and stays in the journal for the next TakeCalls.
    TakeCalls();
    session->SetPaused(true);
    std::vector<nlohmann::json> sent;
    for (const std::string& call : TakeCalls()) {
      sent.push_back(nlohmann::json::parse(call.substr(std::strlen("Send")))[1]);
    }
    session->SetPaused(false);
    return sent;
  }
};

TEST_F(RemindersTest, EachPauseSchedulesTwentyEightAndEachReturnCancelsThem) {
  Start();
  EXPECT_THAT(StepAway(), IsEmpty());
  Wait(kUntilPrepared);
  EXPECT_THAT(TakeCalls(),
              ElementsAre(R"(RequestPermission["android.permission.POST_NOTIFICATIONS"])",
                          R"(RegisterChannel["channel_id_001","Default Channel",3,)"
                          R"("Generic notifications"])",
                          "CancelAll[]"));

  const auto sent = StepAway();
  EXPECT_THAT(TakeCalls(), ElementsAre("CancelAll[]"));
  ASSERT_THAT(sent, SizeIs(28));
  std::set<std::string> texts;
  for (std::size_t n = 0; n < sent.size(); ++n) {
    // Reminders lie 16 hours apart, the first after 57600 seconds and the last after 28 times
    // that. The four texts repeat in turn, so number 4 has the text of number 0.
    EXPECT_EQ(sent[n]["delaySeconds"], (n + 1) * 16 * kHour);
    EXPECT_EQ(sent[n]["text"], sent[n % 4]["text"]);
    texts.insert(sent[n]["text"]);
  }
  EXPECT_THAT(texts, SizeIs(4));

  // Loading the first scene again prepares the reminders a second time, which must neither double
  // nor alter them.
  engine::Scenes::Load("Init");
  player->WaitForScreen("HomePanel");
  Wait(kUntilPrepared);
  EXPECT_EQ(StepAway(), sent);
}

TEST_F(RemindersTest, AnUnusableIntervalGivesWayToTheDefault) {
  // The last delay has to fit an int: 28 * 21304 * 3600 is 2147443200, just below the limit of
  // 2147483647, while 21305 hours would give 2147544000.
  const std::pair<const char*, int> cases[] = {
      {"1", 1}, {"21304", 21304}, {"21305", 16}, {"0", 16}, {"-5", 16}};
  for (const auto& [remote, hours] : cases) {
    options.device.remoteConfig = StringMap{{"local_notification_interval_time_hours", remote}};
    Start();
    Wait(kUntilPrepared);
    EXPECT_EQ(StepAway().at(27)["delaySeconds"], 28 * hours * kHour) << remote;
  }
}

TEST_F(RemindersTest, TheRemoteSwitchTurnsThemOffButAFailedFetchDoesNot) {
  options.device.remoteConfig = StringMap{{"local_push_notification_active", "false"}};
  Start();
  Wait(kUntilPrepared);
  EXPECT_THAT(TakeCalls(), IsEmpty());
  EXPECT_THAT(StepAway(), IsEmpty());

  options.device.remoteConfig.reset();
  Start();
  Wait(kUntilPrepared);
  EXPECT_THAT(StepAway(), SizeIs(28));
}

TEST_F(RemindersTest, ASecondRemoteResultDuringTheWaitDoesNotLoseThem) {
  Start();
  Wait(2);
  // The second fetch comes two seconds into the preparation.
  Halvex::Core::GetService<Halvex::Firebase::IFirebaseRemoteConfigService>()->FetchRemoteConfig();
  Wait(kUntilPrepared);
  EXPECT_THAT(StepAway(), SizeIs(28));
}

TEST_F(RemindersTest, OpeningFromOneIsReportedOnlyWhenItCarriesData) {
  options.device.openedFromNotification = "data:cold";
  Start();
  std::vector<std::string> opened;
  // Declared after the list that the listener fills, so it ends before the list does.
  const engine::Lifetime lifetime;
  MobileNotificationManager::onAppFromByNotification().Add(
      lifetime, [&](const std::string& data) { opened.push_back(data); });
  Wait(kUntilPrepared);

  // Nothing follows the prefix here, so returning to the game must add no second entry.
  session->Phone().SetProfile({.openedFromNotification = "data:"});
  StepAway();
  EXPECT_THAT(opened, ElementsAre("data:cold"));
}

}  // namespace
}  // namespace game
