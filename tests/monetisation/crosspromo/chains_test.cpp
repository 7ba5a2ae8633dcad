/*
 * Follows ad clicks and impressions through a local server and checks which address is opened in
 * the end, which requests are made and what is logged. Click runs one click to its end and returns
 * the addresses opened since they were last taken, so each case sees only its own. The server's
 * answers must be set before a click, as they decide where the chain leads.
 */
#include "monetisation/crosspromo/cross_promo_test.h"

namespace Halvex::CrossPromo {
namespace {

class ChainsTest : public CrossPromoTest {
 protected:
  ChainsTest() { Start(); }

  Lines Click(const std::string& address, const std::string& alternative = "") {
    const auto chain = Service().ExecuteClickAsync(
        AdUnit::Banner, {.clickTrackingUrl = address, .alternativeClickUrl = alternative});
    // The chain must be done before its result is read, and even a click that opens nothing must
    // end without an exception.
    EXPECT_TRUE(RunUntil([&] { return chain.IsDone(); }));
    EXPECT_NO_THROW(chain.Result());
    return TakeOpened();
  }
};

TEST_F(ChainsTest, OnlyTheStoresOwnHostOpensTheStoreApp) {
  const std::string store = StoreConfigNode().webHost;
  const std::string tracker = server.Url("/click");
  const std::string same = "same";
  const std::pair<std::string, std::string> cases[] = {
      {"https://" + store + "/apps?id=com.a&from=b", "market://details?id=com.a&from=b"},
      {"https://EU." + store + "/?id=com.a", "market://details?id=com.a"},
      {"https://" + store + ".example/?id=x", same},
      {"https://not" + store + "/?id=x", same},
      {"https://" + store + "@host.example/?id=x", same},
      {"market://details?id=com.a", same},
      // What may not be opened leaves the click to the last target.
      {"file://localhost/etc/passwd", tracker},
      {"javascript:alert(1)", tracker},
      {"intent://" + store + "/?id=x", tracker}};
  // The host must be the store's or a subdomain of it, in any case of letters. A longer name, a
  // prefix without a dot, or the store's name before an @ does not count, and those addresses open
  // as they are. For a match only the query is carried over to the store app.
  for (const auto& [location, opened] : cases) {
    server.On("/click", Reply::Redirect(location));
    EXPECT_THAT(Click(tracker), ElementsAre(opened == same ? location : opened));
  }

  server.On("/click", Reply{});
  EXPECT_THAT(Click(tracker), ElementsAre(tracker));
  const std::string dead = support::LoopbackServer::DeadUrl("/click");
  EXPECT_THAT(Click(dead), ElementsAre(dead));
}

TEST_F(ChainsTest, AnAlternativeAddressIsOpenedAndTheTrackerPinged) {
  server.On("/click", Reply::Redirect(server.Url("/landing")));
  EXPECT_THAT(Click(server.Url("/click"), "market://details?id=a"),
              ElementsAre("market://details?id=a"));
  // The tracker's redirect is still followed to its landing page, although the alternative is what
  // opens.
  EXPECT_THAT(server.Requests("/landing"), SizeIs(1));
}

TEST_F(ChainsTest, AnUnsafeOrMissingAddressOpensNothing) {
  const std::pair<std::string, std::string> cases[] = {{"file:///etc/passwd", ""},
                                                       {"--version", ""},
                                                       {"http://a.example/\nb", ""},
                                                       {server.Url("/page"), "tel://555"},
                                                       {"", "https://a.example/"}};
  // The last two rows show that both addresses have to be acceptable: a good tracker does not make
  // up for a bad alternative, nor a good alternative for an empty tracker.
  for (const auto& [address, alternative] : cases) {
    // Without this, messages from the case before would satisfy the log checks.
    log.Clear();
    EXPECT_THAT(Click(address, alternative), IsEmpty());
    EXPECT_TRUE(log.Contains("[cp] Error when processing click.\n")) << address;
    EXPECT_TRUE(log.Contains("[cp] Could not find suitable target for invoking click!"));
  }
}

TEST_F(ChainsTest, AnImpressionAddressIsTriedThreeTimesAndNeverReportedToTheServer) {
  const auto impress = [this](const char* path) {
    Service().ExecuteImpression(AdUnit::Banner, {.placementIdentifier = "default",
                                                 .impressionTrackingUrl = server.Url(path)});
  };
  impress("/page");
  impress("/missing");
  // The final failure is logged after the last attempt, so waiting for it settles the request
  // counts checked below: three for the missing page and one for the page that answers.
  ASSERT_TRUE(AwaitRequests("/page") && AwaitLog("Could not find suitable target for impression!"));
  EXPECT_TRUE(log.Contains("Can't execute impression request on attempt 3 of 3."));
  EXPECT_THAT(server.Requests("/missing"), SizeIs(3));
  EXPECT_THAT(server.Requests("/page"), SizeIs(1));
  EXPECT_THAT(server.Requests("/api/event"), IsEmpty());
}

}  // namespace
}  // namespace Halvex::CrossPromo
