/*
 * Checks the life of the ads shown in web views, from the platform's reports to the events that
 * the game sees. Serve starts the service with a queue and returns a watched ad. Reports then come
 * in through a controller's HandleAdEvent, by identifier, or from the simulated phone. Note
 * records the resulting events under a lock, marking those raised off the main thread, and Events
 * takes them out.
 */
#include "engine/core/main_thread.h"
#include "monetisation/crosspromo/cross_promo_test.h"
#include "monetisation/crosspromo/webview/ads.h"
#include "monetisation/crosspromo/webview/controllers.h"

namespace Halvex::CrossPromo {
namespace {

class WebViewAdTest : public CrossPromoTest {
 protected:
  // The base class stops too, but by then the mutex and the list that the handlers use would be
  // gone.
  ~WebViewAdTest() override { Stop(); }

  template <class Ad>
  std::shared_ptr<Ad> Serve(const std::string& unit, const Lines& apps) {
    Offer(unit, apps);
    Start();
    // The unit follows from the ad's type, so the name given to Offer has to be that of the same
    // unit.
    EXPECT_TRUE(AwaitAd(CrossPromoService::ConvertTypeToAdUnit(typeid(Ad))));
    return Watch(Service().GetAd<Ad>());
  }

  template <class Ad>
  std::shared_ptr<Ad> Watch(std::shared_ptr<Ad> ad) {
    ad->Shown.Add(owner, [this] { Note("Shown"); });
    ad->ShowFailed.Add(owner, [this] { Note("ShowFailed"); });
    ad->Hidden.Add(owner, [this] { Note("Hidden"); });
    ad->Clicked.Add(owner, [this] { Note("Clicked"); });
    return ad;
  }

  void Note(const std::string& event) {
    const std::scoped_lock lock(mutex_);
    events_.push_back(event + (engine::MainThread::IsCurrent() ? "" : " elsewhere"));
  }
  /// Takes the events, once there are that many.
  Lines Events(size_t count = 0) {
    // With a count of 0 this is true at once, so Events returns just what has been noted so far.
    EXPECT_TRUE(RunUntil([&] {
      const std::scoped_lock lock(mutex_);
      return events_.size() >= count;
    }));
    const std::scoped_lock lock(mutex_);
    return std::exchange(events_, {});
  }

  engine::Lifetime owner;

 private:
  std::mutex mutex_;
  Lines events_;
};

TEST_F(WebViewAdTest, EventsOfARewardedAd) {
  const auto ad = Serve<Rewarded>("rewarded", {App("a"), App("b"), App("c")});
  ad->HiddenWithResult.Add(owner, [this](bool earned) { Note(earned ? "Earned" : "Lost"); });
  // Reports as the platform would, on the main thread, and takes only what was raised during the
  // call.
  const auto send = [&](const char* event, const char* data) {
    RewardedController::HandleAdEvent(ad->Identifier(), event, data);
    return Events();
  };
  EXPECT_THAT(ad->Identifier(), testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
  // Any text but "true" counts as a failure to show, while case and surrounding blanks don't
  // matter.
  EXPECT_THAT(send("shown", "yes"), ElementsAre("ShowFailed"));
  EXPECT_THAT(send("shown", " TRUE\n"), ElementsAre("Shown"));
  EXPECT_THAT(send("shown", "true"), ElementsAre("Shown"));
  ASSERT_TRUE(AwaitLog("Received asset " + server.Url("/b")));
  // The ad on display moved the queue on, so a new ad gets the next app.
  EXPECT_EQ(Service().GetAd<Rewarded>()->CurrentlyDisplayedAdInfo().promotedAppId, "b");

  EXPECT_THAT(send("unloaded", "x"), IsEmpty());
  EXPECT_TRUE(log.Contains("[CP] Unrecognized ad event unloaded for rewarded with id " +
                           ad->Identifier() + " and data: x"));
  // The longer event name works like "hidden". The result comes before Hidden, and the ad is
  // disposed of afterwards.
  EXPECT_THAT(send("OnAdHidden", "true"), ElementsAre("Earned", "Hidden"));
  EXPECT_TRUE(ad->GrantReward());
  EXPECT_THAT(send("click", ""), IsEmpty());
  EXPECT_TRUE(
      log.Contains("Received a 'clicked' event for rewarded which is no longer available."));
  ad->Show();
  EXPECT_TRUE(log.Contains("This ad is disposed"));

  ShutDownCore();
  // The platform may still report after the shutdown. That must end in a log line, and the ad
  // still held here must bear a click.
  send("shown", "true");
  EXPECT_TRUE(log.Contains("[CP] Rewarded event received, but the controller is not set!"));
  ad->Click();
}

TEST_F(WebViewAdTest, TheListenerIsInPlaceForAPlatformThatReportsAtOnce) {
  const auto ad = Serve<Interstitial>("interstitial", {App("a")});
  desktop::JavaListener listener;
  phone->Java()
      .Define("com.tenvora.crosspromotion.WebViewInterstitial")
      .Method("SetAdEventListener", [&](platform::JavaObject given) { listener.Set(given); })
      .Method("ShowInterstitial", [&](std::string id, std::string page, std::string content) {
        EXPECT_THAT(page, testing::EndsWith(".html"));
        EXPECT_THAT(content, testing::MatchesRegex(R"(\{"\$asset_path_0\$":".*\.png"\})"));
        // Reports from within the call that shows the ad. A listener set only after that call
        // would miss it.
        listener.Notify("OnAdEventReceived", id, "shown", "true");
      });
  ad->Show();
  EXPECT_THAT(Events(), ElementsAre("Shown"));
}

TEST_F(WebViewAdTest, AClosedAndForgottenAdLivesUntilItsClickChainEnds) {
  server.On("/click", Reply{.body = "slow", .mishap = Mishap::Stall});
  // The only reference held by the test ends with this statement; from here on the ad is known by
  // its identifier alone.
  const std::string id = Serve<Interstitial>("interstitial", {App("a")})->Identifier();
  InterstitialController::HandleAdEvent(id, "click", "");
  InterstitialController::HandleAdEvent(id, "hidden", "");
  server.Release();
  // Hidden comes at once, while Clicked has to wait until the released reply ends the chain.
  EXPECT_THAT(Events(2), ElementsAre("Hidden", "Clicked"));
}

TEST_F(WebViewAdTest, ASecondBannerOverridesTheFirst) {
  const auto first = Serve<Banner>("banner", {App("a")});
  first->Show();
  // The simulated phone reports from a thread of its own.
  EXPECT_THAT(Events(1), ElementsAre("Shown elsewhere"));
  auto second = Watch(Service().GetAd<Banner>());
  second->Show();
  EXPECT_THAT(Events(1), ElementsAre("Shown elsewhere"));
  EXPECT_TRUE(log.Contains("You've shown another banner"));
  first->Show();
  EXPECT_TRUE(log.Contains("This ad is disposed"));

  const std::weak_ptr<Banner> unloaded = second;
  // The test's last reference goes with this statement, so the weak pointer expires only if
  // nothing else holds on to the banner.
  std::exchange(second, nullptr)->Destroy();
  EXPECT_TRUE(RunUntil([&] { return unloaded.expired(); }));
}

TEST_F(WebViewAdTest, ADamagedCreativeFailsToShowAndCountsNoImpression) {
  for (const std::string file : {"missing.png", "missing.mp4"}) {
    // substr(8) cuts off "missing." and leaves "png" or "mp4" as the app's name, so the two rounds
    // use different addresses.
    Serve<Interstitial>("interstitial", {App(file.substr(8), file.c_str())})->Show();
    EXPECT_THAT(Events(1), ElementsAre("ShowFailed elsewhere"));
    EXPECT_THAT(server.Requests("/api/event"), IsEmpty());
  }
}

// Mainly for the thread sanitizer.
TEST_F(WebViewAdTest, EventsArriveOnAnotherThreadWhileAdsAreAskedForAndTheServiceStops) {
  Serve<Interstitial>("interstitial", {App("a"), App("b"), App("c"), App("d")});
  constexpr size_t kAds = 24;
  desktop::PlatformThread platform;
  const auto showMany = [&] {
    for (size_t i = 0; i < kAds; ++i) {
      const auto ad = Watch(Service().GetAd<Interstitial>());
      // Takes a copy of the identifier and not the ad, which this loop lets go while its events
      // may still be on their way.
      platform.Post([id = ad->Identifier()] {
        for (const char* event : {"shown", "click", "hidden"}) {
          InterstitialController::HandleAdEvent(id, event, "true");
        }
      });
      RunFrames();
    }
  };
  showMany();
  // Three events for each of 24 ads make 72, and the 24 clicks must all come from the platform's
  // thread.
  EXPECT_THAT(Events(3 * kAds), Contains("Clicked elsewhere").Times(kAds));
  ASSERT_TRUE(AwaitRequests("/api/event", kAds));
  // This batch isn't awaited, so the shutdown meets reports that may still be arriving.
  showMany();
  ShutDownCore();
}

}  // namespace
}  // namespace Halvex::CrossPromo
