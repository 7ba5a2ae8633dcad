/*
 * Checks what the service sends to its server and how it copes with the answers: query and event
 * bodies, consents, retries, unusable replies and connections that hang. Most tests script a
 * reply, start the service and wait for a log line, because a failed query gives no ad to wait
 * for. Requests and replies outlast a restart within a test, so counts cover its earlier runs too.
 * The configuration node is tested by itself, without a server.
 */
#include <fmt/format.h>

#include "monetisation/crosspromo/cross_promo_test.h"
#include "monetisation/crosspromo/nubo/nubo_config_node.h"
#include "monetisation/crosspromo/webview/ads.h"
#include "sdk_core/privacy/consent/i_consent_service.h"

namespace Halvex::CrossPromo {
namespace {

using engine::LogLevel;
using Privacy::ConsentStatus;
using Privacy::ConsentType;

class NuboTest : public CrossPromoTest {
 protected:
  static Privacy::IConsentService& Consent() {
    return *Core::GetService<Privacy::IConsentService>();
  }
  // Needs a request for the path to have arrived, because back() on an empty list is undefined.
  // Await one first.
  std::string LastBody(std::string_view path) { return server.Requests(path).back().body; }
  // The quotes in the app's name show whether the event's JSON is escaped. "link" is no address
  // and is only echoed in the event; no address for tracking the impression is given.
  void Display(AdUnit adUnit) {
    Service().ExecuteImpression(adUnit, {.placementIdentifier = "default",
                                         .creationId = "clip",
                                         .promotedAppId = "com.a",
                                         .promotedAppName = "A \"game\"",
                                         .clickTrackingUrl = "link",
                                         .promotedMediaType = "game"});
  }
};

TEST_F(NuboTest, AsksForTheEnabledUnitsInTheWireFormat) {
  // The language and the region travel as separate members, "de" and "AT".
  profile.locale = {"de", "AT"};
  Start();
  ASSERT_TRUE(AwaitLog("no content is available"));
  const auto request = server.Requests("/api/queue").at(0);
  EXPECT_EQ(request.method, "POST");
  EXPECT_EQ(request.Header("Content-Type"), "application/json; charset=utf-8");
  // Compared as a whole text, so the order of the members and the explicit null count too. The
  // embedded square is called "video" here.
  EXPECT_EQ(request.body,
            R"({"idfa":")" + profile.advertisingId +
                R"(","idfv":null,"app_id":"com.kelvane.purlmoor","device_region":"AT",)"
                R"("device_language":"de",)"
                R"("ad_units":["banner","video","interstitial","rewarded"]})");

  Offer("banner", {App("a")});
  Start("", R"("queryForBanners": false, "queryForEmbeddedSquare": false,
               "queryForInterstitials": false)");
  // Only the rewarded unit is asked for. The answer has nothing for it, which counts as an empty
  // queue, and the banner that was offered unasked is ignored.
  ASSERT_TRUE(AwaitLog("Response for rewarded was successful, but the queue is empty!"));
  EXPECT_THAT(LastBody("/api/queue"), HasSubstr(R"("ad_units":["rewarded"])"));
  EXPECT_FALSE(Service().GetAdUnitController(AdUnit::Banner).IsAvailable());
}

TEST_F(NuboTest, WaitsForTheIdentifiersConsentAndAsksOnlyOnce) {
  tellsAdvertisingId = false;
  Start();
  // Neither another type of consent nor an undecided status may set off the query.
  Consent().ConsentStatusChanged().Raise(ConsentType::Analytics, ConsentStatus::Denied);
  Consent().ConsentStatusChanged().Raise(ConsentType::AdvertisingIdentifier,
                                         ConsentStatus::Unknown);
  EXPECT_FALSE(log.Contains("Querying"));

  Consent().ConsentStatusChanged().Raise(ConsentType::AdvertisingIdentifier, ConsentStatus::Denied);
  ASSERT_TRUE(AwaitLog("no content is available"));
  // A refusal is a decision too: the query goes out, but with the identifier made of zeros.
  EXPECT_THAT(LastBody("/api/queue"), HasSubstr(kZeros));
  log.Clear();
  // The same news again must not lead to a second query in this run.
  Consent().ConsentStatusChanged().Raise(ConsentType::AdvertisingIdentifier, ConsentStatus::Denied);
  EXPECT_FALSE(log.Contains("Querying"));
}

TEST_F(NuboTest, WithoutAUsableSourceTheServiceHasNoAds) {
  Start(R"("waterfallsSource": "")");
  EXPECT_TRUE(log.Contains("The waterfall source is not set!"));
  // This type exists but is of the wrong kind, which is a different failure from naming none.
  Start(R"("waterfallsSource": "Halvex.CrossPromo.DefaultClickTarget")");
  EXPECT_TRUE(log.Contains("is not assignable to IWaterfallsSource!"));
  // Start has already asserted that the core is up, so a service without a source doesn't stop the
  // core.
  EXPECT_FALSE(Service().IsInitialized());
  // Having no ads gives null. Exceptions are kept for wrong arguments: an ad type that belongs to
  // no unit, and a value outside the enumeration.
  EXPECT_EQ(Service().GetAd<Banner>(), nullptr);
  EXPECT_THROW(Service().GetAd<WebViewAd>(), ArgumentException);
  EXPECT_THROW(Service().GetAd(static_cast<AdUnit>(4), "default"), ArgumentOutOfRangeException);
}

TEST_F(NuboTest, TriesThreeTimesThreeSecondsApartWhenNoGoodAnswerComes) {
  // Only the first case has a usable HTTP answer whose status can be named. An endless body, a
  // connection dropped halfway and a dead address are reported as 0.
  const std::pair<std::optional<Reply>, std::string> cases[] = {
      {Reply{.status = 500}, "InternalServerError"},
      {Reply{.body = std::string(4096, '['), .mishap = Mishap::Endless}, "0"},
      {Reply{.body = "{ half an answer", .mishap = Mishap::Drop}, "0"},
      {std::nullopt, "0"}};
  for (const auto& [reply, code] : cases) {
    if (reply) server.On("/api/queue", *reply);
    // The dead address stays in serviceUrl for later starts, so this case has to be the last.
    if (!reply) serviceUrl = support::LoopbackServer::DeadUrl();
    Start();
    for (int attempt = 1; attempt <= 3; ++attempt) {
      ASSERT_TRUE(AwaitLog(fmt::format(
          "on attempt {} of 3. Http return code: {}. Waiting 3 seconds to retry.", attempt, code)));
      // 2.8 seconds are still within the wait of 3, and 0.3 more pass its end. The third failure
      // waits as well, and only then does the final error appear.
      RunSeconds(2.8f);
      EXPECT_FALSE(log.Contains(fmt::format("on attempt {}", attempt + 1)));
      RunSeconds(0.3f);
    }
    // Exactly one error for the whole series; the single failures are logged at another level.
    EXPECT_THAT(log.Lines(LogLevel::Error),
                ElementsAre(HasSubstr("Could not fetch queue data after 3 failed attempts.")));
  }
}

TEST_F(NuboTest, AnUnusableAnswerIsLoggedAndNotAskedForAgain) {
  // Answers that another try wouldn't improve. The first echoes the advertising identifier, which
  // has to be masked in the log. The long run of brackets tests very deep nesting, and the last
  // case mixes a null and a number with a valid but empty unit.
  const std::pair<Reply, std::string> cases[] = {
      {{.status = 400, .body = "bad id " + profile.advertisingId}, "Response received:bad id ****"},
      {{.status = 204}, "no content is available"},
      {{.body = "<html>\xff{\"a\":"}, "Exception during communication with server."},
      {{.body = std::string(100'000, '[')}, "Exception during communication with server."},
      {{.body = "null"}, "the response body is null!"},
      {{.body = R"({"app": null, "ad_units": null})"}, "Got: ``"},
      {{.body = R"({"ad_units": {"banner": null, "video": 5, "rewarded": {}}})"},
       "Response for rewarded was successful, but the queue is empty!"}};
  for (const auto& [reply, line] : cases) {
    server.On("/api/queue", reply);
    Start();
    ASSERT_TRUE(AwaitLog(line)) << line;
    // Longer than the 3 seconds between attempts, so a retry would have shown by now.
    RunSeconds(4);
    EXPECT_FALSE(log.Contains("attempt 2")) << line;
    EXPECT_FALSE(log.Contains(profile.advertisingId)) << line;
    EXPECT_EQ(Service().GetAd(AdUnit::Banner), nullptr);
  }
}

TEST_F(NuboTest, ElementsWithoutAssetsAreSkippedAndTheRestServed) {
  Offer("banner", {R"({"app_id": "x"})", R"({"assets": null})", "null", App("a")});
  Start();
  ASSERT_TRUE(AwaitAd(AdUnit::Banner));
  // The creation is identified by the address of the banner's picture.
  EXPECT_EQ(Service().GetAd<Banner>()->CurrentlyDisplayedAdInfo().creationId, server.Url("/a"));
  EXPECT_THAT(log.Lines(LogLevel::Warning), Contains(HasSubstr("without assets")));

  // An app without its page can't be shown, so it must not use up the one download in advance.
  Offer("rewarded", {R"({"assets": {"video": ")" + server.Url("/a") + R"("}})", App("b")});
  Start();
  ASSERT_TRUE(AwaitAd(AdUnit::Rewarded));
  const auto ad = Service().GetAd<Rewarded>();
  ASSERT_TRUE(ad);
  EXPECT_EQ(ad->CurrentlyDisplayedAdInfo().promotedAppId, "b");
}

// A frame or a shutdown that waited for the server would wait here for ever.
TEST_F(NuboTest, AServerThatNeverFinishesHoldsUpNeitherFramesNorQuitting) {
  // The reply is begun but not completed, so whatever waits for its end stays pending.
  const Reply stall{.body = "some bytes", .mishap = Mishap::Stall};
  Offer("banner", {App("a")});
  for (const char* path : {"/a", "/click", "/seen", "/api/event"}) server.On(path, stall);
  Start();
  ASSERT_TRUE(AwaitRequests("/a"));
  Display(AdUnit::Banner);
  const DisplayedAdInfo info{.placementIdentifier = "default",
                             .clickTrackingUrl = server.Url("/click"),
                             .impressionTrackingUrl = server.Url("/seen")};
  // Calls from a thread other than the main one must work too. Joining at once keeps the captured
  // references valid, and the detached click goes on without anybody waiting for it.
  std::jthread([&, &service = Service()] {
    service.ExecuteImpression(AdUnit::Banner, info);
    service.ExecuteClickAsync(AdUnit::Banner, info).Detach();
  }).join();
  // Makes sure that the requests are really open before the frames and the shutdown are put to the
  // test.
  ASSERT_TRUE(AwaitRequests("/click") && AwaitRequests("/seen") && AwaitRequests("/api/event"));
  RunSeconds(10);
  Stop();
  // Requests cut off by the shutdown must not be logged as failures.
  EXPECT_FALSE(log.Contains("[cp]"));

  server.On("/api/queue", stall);
  Start();
  // The second request is this start's; the first came from the start above.
  ASSERT_TRUE(AwaitRequests("/api/queue", 2));
  RunSeconds(10);
  Stop();
  EXPECT_FALSE(log.Contains("[nubo]"));
}

TEST_F(NuboTest, DisplayEventsFollowTheConsents) {
  Start();
  ASSERT_TRUE(AwaitLog("no content is available"));
  // The failure makes the service log the reply, which tells the test that the exchange is over.
  server.On("/api/event", Reply{.status = 500, .body = "oops"});
  Display(AdUnit::EmbeddedSquare);
  ASSERT_TRUE(AwaitLog("failed server-side.\nHttp code:InternalServerError\nMessage:\noops\n"));
  EXPECT_EQ(
      LastBody("/api/event"),
      R"({"event_type":"display","placement_name":"default","promoted_app_name":"A \"game\"",)"
      R"("promoted_app_id":"com.a","promoted_app_type":"game","url":"link","asset":"clip",)"
      R"("tracking_idfa":")" +
          profile.advertisingId + R"(","tracking_idfv":null,"app_id":"com.kelvane.purlmoor"})");
  // The identifier is in the body that was sent but must not reach the log.
  EXPECT_FALSE(log.Contains(profile.advertisingId));
  EXPECT_FALSE(log.Contains("Could not find suitable target"));

  // Set before Start, which hands the profile to the new phone. The event then carries zeros in
  // place of the identifier.
  profile.limitAdTracking = true;
  Start();
  ASSERT_TRUE(AwaitLog("no content is available"));
  Display(AdUnit::Rewarded);
  ASSERT_TRUE(AwaitRequests("/api/event", 2));
  EXPECT_THAT(LastBody("/api/event"), testing::AllOf(HasSubstr(kZeros), HasSubstr("rewarded")));

  // Without consent to analytics nothing is sent. The log line shows that the display was dealt
  // with, so the count of 2 is final.
  Consent().SetConsentStatus(ConsentType::Analytics, ConsentStatus::Denied);
  Display(AdUnit::Banner);
  ASSERT_TRUE(AwaitLog("Could not find suitable target for impression!"));
  EXPECT_THAT(server.Requests("/api/event"), SizeIs(2));
}

// The addresses differ only in the last digit of the port. The first is rewritten in the node
// itself, which UpgradeVersion reports with true, and Endpoint then builds on the new scheme; the
// second is left as it is.
TEST(NuboConfigTest, OnlyTheDefaultServerIsMovedToHttps) {
  Nubo::NuboConfigNode node;
  node.serviceUrl = "http://127.0.0.1:8766";
  EXPECT_TRUE(node.UpgradeVersion());
  EXPECT_EQ(node.Endpoint("api/queue"), "https://127.0.0.1:8766/api/queue");
  node.serviceUrl = "http://127.0.0.1:8765";
  EXPECT_FALSE(node.UpgradeVersion());
}

}  // namespace
}  // namespace Halvex::CrossPromo
