/*
 * Checks which app a unit's queue serves next and when creatives are downloaded. The tests offer a
 * queue, start the service, and move the queue on by an impression or by Advance, then ask Next
 * what would be shown. Downloads are followed through the log and the server's record of requests.
 * Stalled replies hold a download open until Release, which makes the order of events certain.
 */
#include "monetisation/crosspromo/cross_promo_test.h"
#include "monetisation/crosspromo/webview/ads.h"

namespace Halvex::CrossPromo {
namespace {

class AdQueueTest : public CrossPromoTest {
 protected:
  /// The app that would be served now, or "".
  static std::string Next() {
    const auto ad = Service().GetAd<Interstitial>();
    return ad ? ad->CurrentlyDisplayedAdInfo().promotedAppId : "";
  }
  // Moves the queue on without an impression, so no event is sent for it.
  static void Advance() {
    Service().GetAdUnitController(AdUnit::Interstitial).AdvanceQueue("default");
  }
  bool AwaitFile(const std::string& path) { return AwaitLog("Received asset " + server.Url(path)); }
};

TEST_F(AdQueueTest, EachImpressionFetchesOneAppMoreAndTheCacheServesTheNextStart) {
  profile.installedApps = {"owned"};
  Offer("interstitial", {App("owned"), App("a"), App("b"), App("c")});
  Start();
  ASSERT_TRUE(AwaitAd(AdUnit::Interstitial));
  EXPECT_EQ(Next(), "a");
  EXPECT_EQ(Next(), "a");
  // Before an impression only the first app's files are fetched; "b" has to wait for the one
  // below.
  EXPECT_FALSE(log.Contains(server.Url("/b")));

  Lines served;
  // The third round needs no new file: the queue wraps round to "a", and the line for "/c" is
  // still in the log.
  for (const char* file : {"/b", "/c", "/c"}) {
    Service().GetAd(AdUnit::Interstitial)->Impress();
    ASSERT_TRUE(AwaitFile(file));
    served.push_back(Next());
  }
  EXPECT_THAT(served, ElementsAre("b", "c", "a"));
  EXPECT_FALSE(Service().IsAdAvailable(AdUnit::Interstitial, "elsewhere"));

  Start();
  ASSERT_TRUE(AwaitAd(AdUnit::Interstitial));
  // The server counts over both starts, so a single request shows that the second start used the
  // cached file. The installed app's creative was not fetched at all.
  EXPECT_THAT(server.Requests("/a"), SizeIs(1));
  EXPECT_THAT(server.Requests("/page"), SizeIs(1));
  EXPECT_THAT(server.Requests("/owned"), IsEmpty());
}

TEST_F(AdQueueTest, AnAppPassedOverForItsFilesIsServedFirstWhenTheyArrive) {
  Offer("interstitial", {App("a"), App("b")});
  server.On("/b", Reply{.body = "slow", .mishap = Mishap::Stall});
  Start();
  ASSERT_TRUE(AwaitAd(AdUnit::Interstitial));
  // The queue now stands at "b", but its file is held back, so "a" is served in its place.
  Advance();
  EXPECT_EQ(Next(), "a");
  server.Release();
  ASSERT_TRUE(AwaitFile("/b"));
  // "b" gets its missed turn once; the next call is back to "a".
  EXPECT_EQ(Next(), "b");
  EXPECT_EQ(Next(), "a");
}

TEST_F(AdQueueTest, AFileThatWaitsForOneUnitAlsoReachesAnotherThatSharesIt) {
  const std::string queue = "[" + App("a") + "]";
  // App gives the same address for the still and the video, so both units wait for one file.
  server.On("/api/queue", Reply{.body = R"({"ad_units": {"interstitial": )" + queue +
                                        R"(, "rewarded": )" + queue + "}}"});
  Start(R"("maximumConcurrentDownloads": 1)");
  ASSERT_TRUE(AwaitAd(AdUnit::Interstitial));
  EXPECT_TRUE(Service().IsAdAvailable(AdUnit::Rewarded));
}

TEST_F(AdQueueTest, AFailedDownloadIsNotTriedAgainAndBlocksThoseBehindIt) {
  // A refused request and a body without end. The second can fail only if the download is given
  // up.
  for (const Reply& bad :
       {Reply{.status = 404}, Reply{.body = std::string(4096, 'x'), .mishap = Mishap::Endless}}) {
    Offer("interstitial", {App("a"), App("b")});
    server.On("/a", bad);
    Start();
    ASSERT_TRUE(AwaitLog("[CP] Could not download asset " + server.Url("/a")));
    log.Clear();
    // Two steps lead to "b" and back to "a". Neither starts a download, so "b" stays without files
    // although the server has them.
    Advance();
    Advance();
    EXPECT_FALSE(log.Contains("Downloading resource"));
    EXPECT_EQ(Next(), "");
  }
}

TEST_F(AdQueueTest, DownloadsKeepToTheLimitAndARepeatedWishMovesForward) {
  Start(R"("maximumConcurrentDownloads": 1)");
  AssetsDownloadManager& downloads = Service().AssetsDownloadManager();
  const auto element =
      std::make_shared<AdData>(WaterfallEntry{.contentAssetsUrl = {{"video", "v"}}});
  // "/1" takes the only slot and the others line up as 2, 3, 4. Asking for "/4" again moves it to
  // the front, which gives 1, 4, 2, 3.
  for (const std::string path : {"/1", "/2", "/3", "/4", "/4"}) {
    server.On(path, Reply{.body = "bytes", .mishap = Mishap::Stall});
    downloads.QueueAssetDownload(server.Url(path), true, element, 2);
  }
  ASSERT_TRUE(AwaitRequests("/1"));
  // A download that has started no longer counts as queued.
  EXPECT_FALSE(downloads.IsQueued(server.Url("/1")));
  EXPECT_TRUE(downloads.IsQueued(server.Url("/2")));

  server.Release();
  ASSERT_TRUE(AwaitFile("/3"));
  Lines order;
  for (const auto& request : server.Requests()) {
    // The query for the queue is a POST and is left out here.
    if (request.method == "GET") order.push_back(request.path);
  }
  EXPECT_THAT(order, ElementsAre("/1", "/4", "/2", "/3"));
}

}  // namespace
}  // namespace Halvex::CrossPromo
