/*
 * Follows ad impressions from the moment they are reported to the upload server, analytics,
 * attribution and the social network. A loopback server plays the upload endpoint, and its
 * scripted replies and mishaps decide whether a record is tried again. Unsent records wait in a
 * stored preference that outlives a launch, and its key disappears once nothing is left to send.
 * Tests therefore track first, wait for the key to go, and then look at what the server received.
 */
#include <atomic>
#include <thread>

#include <nlohmann/json.hpp>

#include "engine/core/workers.h"
#include "engine/scene/game_object.h"
#include "monetisation/facade/ad_layer_test.h"
#include "monetisation/facade/tracking/ad_impression_tracker.h"
#include "platform/ads/ad_mediation.h"
#include "platform/platform.h"
#include "sdk_core/runtime/container/core.h"

namespace Tenvora::Brevio {
namespace {

using namespace engine;
using Json = nlohmann::json;
using support::LoopbackServer;

constexpr const char* kUploadPath = "/send-data/ironsource/v1";
constexpr const char* kPending = "MP_IMP_LIST";
const LoopbackServer::Reply kAccepted{.body = R"({"status":"ok"})"};

class AdTracking : public AdLayerTest {
 protected:
  // Members are built before this body runs, so the server's address can be put into the local
  // configuration ahead of any launch.
  AdTracking() {
    local->at("impression_server_url") = server.Url();
    server.On(kUploadPath, kAccepted);
  }

  // Skips the ad itself and hands the tracker an empty value map, so only the revenue matters. The
  // component must exist, which means calling Launch first.
  static void Track(double revenue) {
    GameObject::FindComponent<AdImpressionTracker>()->TrackImpression(platform::ValueMap(),
                                                                      "IronSource", revenue);
  }

  void ShowInterstitialAt(const std::string& placement) {
    BVSDK::ShowInterstitial(placement);
    Press("close");
    Wait(1);
  }

  // The key is also absent before anything has been tracked, so this says something only after an
  // impression was queued.
  bool UploadsEnd() {
    return RunUntil([] { return !Prefs::HasKey(kPending); });
  }

  /// One field of every record that has arrived.
  Lines Uploaded(const char* field) const {
    Lines values;
    // A record sent twice appears twice, in order of arrival, and at() throws if a record lacks
    // the field.
    for (const auto& request : server.Requests())
      values.push_back(Json::parse(request.body).at(field));
    return values;
  }

  LoopbackServer server;
};

TEST_F(AdTracking, AnImpressionReachesTheServerAnalyticsAndAttribution) {
  profile.adRevenue = 0.25;
  Launch();
  ShowInterstitialAt("pause");
  ASSERT_TRUE(UploadsEnd());

  const auto requests = server.Requests(kUploadPath);
  ASSERT_THAT(requests, SizeIs(1));
  EXPECT_EQ(requests[0].method, "POST");
  EXPECT_EQ(requests[0].Header("Content-Type"), "application/json");
  Json record = Json::parse(requests[0].body);
  // The stamps differ on each run, so they are checked for shape, ten digits being whole seconds
  // of Unix time, and removed before the exact comparison.
  for (const char* stamp : {"event_timestamp", "request_timestamp"}) {
    EXPECT_THAT(record[stamp].get<std::string>(), testing::MatchesRegex("[0-9]{10}"));
    record.erase(stamp);
  }
  EXPECT_EQ(record, Json::parse(R"({
      "format": "interstitial", "placement": "pause", "network": "test_network",
      "instance": "test_instance", "serial": 1, "revenue": 0.25, "ad_mediation": "IronSource",
      "app_id": "com.kelvane.purlmoor", "appsflyer_id": "desktop-install-5eed1e55",
      "server_version": "v1"})"));

  EXPECT_EQ(Prefs::GetString("BV_LIFETIME_REVENUE"), "0.25");
  EXPECT_THAT(Calls(kAnalytics),
              Contains(R"(logEvent["ad_impression",{"ad_platform":"ironSource",)"
                       R"("ad_source":"test_network","ad_format":"interstitial",)"
                       R"("ad_unit_name":"pause","currency":"USD","value":0.25}])"));
  EXPECT_THAT(Calls("Attribution"),
              Contains(R"(LogAdRevenue["test_network",2,0.25,"USD",)"
                       R"({"ad_format":"interstitial","ad_unit_name":"test_instance"}])"));
}

TEST_F(AdTracking, TheSwitchStopsOnlyTheUploadAndNoRevenueStopsEverything) {
  remote = {{"BVSDK_DISABLE_SENDING_IMPRESSION_DATA_IS", "TRUE"}};
  Launch();
  ShowInterstitialAt("pause");
  EXPECT_THAT(Calls(kAnalytics, R"(logEvent["ad_impression")"), SizeIs(1));
  EXPECT_THAT(Calls("Attribution", "LogAdRevenue"), SizeIs(1));

  remote.clear();
  // An absent revenue is a different case from zero: nothing is reported and no lifetime sum is
  // created. The empty list below also relies on Launch starting a fresh record of calls, as the
  // first launch made one.
  profile.adRevenue.reset();
  Launch();
  ShowInterstitialAt("pause");
  EXPECT_THAT(Calls("Attribution", "LogAdRevenue"), IsEmpty());
  EXPECT_FALSE(Prefs::HasKey("BV_LIFETIME_REVENUE"));
}

TEST_F(AdTracking, NoneIsLostOrReorderedAcrossFailuresAndRelaunches) {
  // Nothing answers at this address, so the first two records stay queued for the next launch.
  local->at("impression_server_url") = LoopbackServer::DeadUrl();
  Launch();
  ShowInterstitialAt("first");
  ShowInterstitialAt("second");

  // The game quits in the middle of an upload.
  local->at("impression_server_url") = server.Url();
  // The server receives the request but its answer stalls, so the game quits without knowing that
  // the record arrived.
  server.On(kUploadPath, {.body = kAccepted.body, .mishap = LoopbackServer::Mishap::Stall});
  Launch();
  ShowInterstitialAt("third");
  ASSERT_TRUE(RunUntil([&] { return !server.Requests().empty(); }));
  Quit();

  server.On(kUploadPath, kAccepted);
  Launch();
  ASSERT_TRUE(UploadsEnd());
  // "first" arrives twice: once in the stalled upload and again after the relaunch, as an
  // unanswered record stays queued. Delivery is at least once, and the server may see duplicates.
  EXPECT_THAT(Uploaded("placement"), ElementsAre("first", "first", "second", "third"));
  EXPECT_THAT(log.Lines(LogLevel::Error), IsEmpty());
}

TEST_F(AdTracking, RetriesWaitTheCubeOfTheFailuresInARow) {
  // The first record fails three times and then succeeds; the second fails once and then succeeds.
  // A 204 counts as a failure, and so does a dropped connection, even with an accepting body.
  const std::vector<LoopbackServer::Reply> replies = {
      {.status = 500},
      {.status = 204},
      {.body = kAccepted.body, .mishap = LoopbackServer::Mishap::Drop},
      kAccepted,
      {.status = 400},
      kAccepted};
  // The current request is already in the list, so the first one picks reply 0; a seventh would
  // make at() throw.
  server.On(kUploadPath, [&](auto&) { return replies.at(server.Requests().size() - 1); });
  Launch();
  Track(0.01);
  Track(0.01);

  // Game time stands still while an exchange runs, so only the waits are measured.
  const auto settle = [&] {
    ASSERT_TRUE(RunUntil(Workers::AreIdle));
    // One more frame lets the game take up the finished answer without moving its clock.
    engine->RunFrame(0);
  };
  settle();
  // The waits are 1, 2 and 3 cubed; the success after the third resets the count, so the second
  // record's failure waits 1 again.
  for (const float wait : {1, 8, 27, 1}) {
    settle();
    const size_t attempts = server.Requests().size();
    // Stops two frames short of the due moment to catch an early retry; the two frames further
    // down carry the clock up to it.
    Wait(wait - 2 * kFrame);
    settle();
    EXPECT_EQ(server.Requests().size(), attempts) << wait;
    Wait(2 * kFrame);
    settle();
    // Greater, not one more: after the wait of 27 the fourth request succeeds and the second
    // record follows at once, so the count goes from 3 to 5.
    EXPECT_GT(server.Requests().size(), attempts) << wait;
  }
  ASSERT_TRUE(UploadsEnd());
  const Lines stamps = Uploaded("request_timestamp");
  ASSERT_THAT(stamps, SizeIs(replies.size()));
  // The stamp is renewed for each attempt, so the first and fourth lie 1 + 8 + 27 = 36 seconds
  // apart, give or take one for rounding to whole seconds.
  EXPECT_NEAR(std::stoll(stamps[3]) - std::stoll(stamps[0]), 36, 1);
}

TEST_F(AdTracking, ARecordThatWasReceivedIsNotSentAgainWhateverTheAnswer) {
  Launch();
  // A completed exchange settles the record whatever the body says; sending it again would only
  // repeat the complaint. "[]" is valid JSON but not an object, and is treated like unreadable
  // text.
  for (const auto& [body, line] :
       {std::pair{R"({"status":"error","message":"no such app"})", "Server Error :: no such app"},
        {"<html>", "Can't Deserialize server response :: "},
        {"[]", "Can't Deserialize server response :: "}}) {
    // Cleared in each round, so that exactly one error line per answer can be demanded.
    log.Clear();
    server.On(kUploadPath, {.body = body});
    Track(0.01);
    ASSERT_TRUE(UploadsEnd());
    EXPECT_THAT(log.Lines(LogLevel::Error), ElementsAre(HasSubstr(line)));
  }
}

TEST_F(AdTracking, ADamagedListLosesOnlyWhatIsDamaged) {
  // The two surviving records go to different paths, so this one needs an accepting reply too.
  server.On("/send-data/v1", kAccepted);
  // The 7, the null and the empty array are no records and are dropped, while "a" and "b" survive.
  // The 100,000 nested arrays in "b" would exhaust the stack of code that recurses once per level.
  Prefs::SetString(kPending,
                   R"([7, {"id":"a","ad_mediation":"MoPub"}, null, [], {"id":"b","deep":)" +
                       std::string(100'000, '[') + std::string(100'000, ']') + "}]");
  Launch();
  ASSERT_TRUE(UploadsEnd());
  EXPECT_THAT(Uploaded("id"), ElementsAre("a", "b"));
  EXPECT_THAT(server.Requests("/send-data/v1"), SizeIs(1));

  // Text cut off in the middle cannot be recovered in part: the list starts empty, and later
  // impressions must still upload.
  Prefs::SetString(kPending, R"([{"id":)");
  // Read as a number, NaN would swallow each later addition; the 0.5 expected below shows that it
  // counts as zero.
  Prefs::SetString("BV_LIFETIME_REVENUE", "NaN");
  Launch();
  EXPECT_TRUE(log.Contains("Can't Deserialize impression list :: "));
  Track(0.5);
  ASSERT_TRUE(UploadsEnd());
  EXPECT_EQ(Prefs::GetString("BV_LIFETIME_REVENUE"), "0.5");
}

TEST_F(AdTracking, RevenueMarksAreReportedAsTheSumPassesThem) {
  remote = {{"AF_TRACKING_IMPRESSION", "true"}, {"FB_TRACKING_IMPRESSION", "True"}};
  const auto thresholds = [&] { return Calls(kAnalytics, R"(logEvent["ad_revenue_over)"); };
  Launch();
  Track(0.3);
  // A sum of 0.3 has passed 0.1 and 0.2 but not the 0.3 mark, whereas the social network's 0.30
  // bucket is already reached.
  EXPECT_THAT(thresholds(), ElementsAre(HasSubstr("over_0_1\""), HasSubstr("over_0_2\"")));
  EXPECT_THAT(Calls("SocialNetwork", "LogAppEvent"),
              ElementsAre(HasSubstr("ad_revenue_0_10_usd"), HasSubstr("ad_revenue_0_20_usd"),
                          HasSubstr("ad_revenue_0_30_usd")));

  Launch();
  Track(1.3);
  // The sum is stored, so it goes on from 0.3 to 1.6 after the relaunch, and marks already
  // reported to analytics are not repeated.
  EXPECT_THAT(thresholds(), ElementsAre(HasSubstr("over_0_3\""), HasSubstr("over_0_4\""),
                                        HasSubstr("over_0_5\""), HasSubstr("over_1\"")));
  EXPECT_THAT(Calls("Attribution", "SendEvent"), SizeIs(6)) << "attribution hears of all again";
  const Lines buckets = Calls("SocialNetwork", "LogAppEvent");
  // Seven buckets run from 0.40 to 1.00 in steps of 0.1, and the eighth is 1.50. The seven small
  // steps match the seven purchases of 0.1 below.
  ASSERT_THAT(buckets, SizeIs(8));
  EXPECT_THAT(buckets.front(), HasSubstr("ad_revenue_0_40_usd"));
  EXPECT_THAT(buckets.back(), HasSubstr("ad_revenue_1_50_usd"));
  EXPECT_THAT(Calls("SocialNetwork", R"(LogPurchase[0.1,"USD"])"), SizeIs(7));

  Track(1000);
  Track(1000);
  // The buckets end at 50, however large the sum grows.
  EXPECT_THAT(Calls("SocialNetwork", "LogAppEvent").back(), HasSubstr("ad_revenue_50_00_usd"));
}

TEST_F(AdTracking, AMissingVideoIsReportedOnlyWhileOnline) {
  local->at("connectivity_probe_url") = server.Url("/probe");
  Launch();
  const auto failures = [&] { return Calls(kAnalytics, R"(logEvent["ad_fail")"); };
  // The probe path has no reply yet, which counts as being offline. This event is dropped, not
  // postponed: the list at the end holds only "chest".
  BVSDK::TrackNoRewardedVideo("offline");
  ASSERT_TRUE(RunUntil([&] { return log.Contains("No internet connection"); }));

  server.On("/probe", LoopbackServer::Reply());
  BVSDK::TrackNoRewardedVideo("chest");
  ASSERT_TRUE(RunUntil([&] { return !failures().empty(); }));
  EXPECT_THAT(failures(),
              ElementsAre(R"(logEvent["ad_fail",{"ad_type":"rewarded","ad_location":"chest"}])"));
}

TEST_F(AdTracking, ImpressionsMayKeepComingWhileTheCoreAndTheFacadeGo) {
  Launch();
  std::atomic<int> reported = 0;
  auto& mediation = platform::Get<platform::AdMediation>();
  // Declared after the counter, so the thread is stopped and joined before the counter goes, also
  // when an assertion returns early.
  const std::jthread network([&](std::stop_token stop) {
    for (; !stop.stop_requested(); ++reported) {
      mediation.ImpressionReported.Raise({.revenue = 0.001});
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  });
  const auto someMore = [&] {
    // The target is fixed when the wait begins. The counter rises only after Raise has returned,
    // so progress shows that reporting neither blocks nor crashes once the listeners are gone.
    return RunUntil([&, target = reported + 10] { return reported > target; });
  };
  ASSERT_TRUE(someMore());
  EXPECT_TRUE(Prefs::HasKey("BV_LIFETIME_REVENUE"));
  Halvex::Core::Deinitialize();
  ASSERT_TRUE(someMore());
  GameObject::Find("BVSDK")->Destroy();
  ASSERT_TRUE(someMore());
}

}  // namespace
}  // namespace Tenvora::Brevio
