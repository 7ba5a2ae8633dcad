/*
 * Plays the whole game against an ad server in the same process and checks when cross-promotion
 * ads take their turn among the others. A test starts the game with remote settings, waits until
 * the unit has an ad, then shows ads through BVSDK and reads the name of the screen on top of the
 * game. Events are noted in the order they come. The server's callback records the requests it
 * answered, which Answered then polls under a shared lock.
 */
#include <mutex>

#include "ad_server/ad_server.h"
#include "harness/game_test.h"
#include "monetisation/crosspromo/cross_promo_service.h"
#include "monetisation/crosspromo/square/tenvora_cross_promo.h"
#include "monetisation/facade/bvsdk.h"
#include "sdk_core/runtime/container/core.h"

namespace Halvex::CrossPromo {
namespace {

using Lines = std::vector<std::string>;
using Tenvora::Brevio::BVSDK;
using testing::ElementsAre;
using testing::IsEmpty;

/// The whole game with its shipped settings, but for the ad server's port.
class PromoInGameTest : public harness::GameTest {
 protected:
  // The server is a member, so it already listens on its port when this body runs.
  PromoInGameTest() { UseAdServer(server.Url()); }
  // Quits before the members go, since the running game still uses the server and raises events
  // that write to this object.
  ~PromoInGameTest() override { Quit(); }

  void StartWith(desktop::StringMap remoteConfig, AdUnit adUnit) {
    options.device.remoteConfig = std::move(remoteConfig);
    Start();
    ASSERT_TRUE(Soon([=] { return Core::GetService<CrossPromoService>()->IsAdAvailable(adUnit); }));
    Wait(3);
  }
  bool Answered(const std::string& path) {
    return Soon([&] {
      const std::scoped_lock lock(mutex_);
      return std::ranges::count(answered_, path) > 0;
    });
  }
  std::string AdOnScreen() {
    Wait(0.5);
    for (const std::string& screen : Look().screens) {
      if (screen.starts_with("WebView") || screen.starts_with("Test")) return screen;
    }
    return "";
  }
  void Note(engine::Event<>& event, const char* name) {
    // The handler keeps only the pointer, so the name must outlive it, as a literal does.
    event.Add(owner_, [=, this] { events.push_back(name); });
  }

 private:
  engine::Lifetime owner_;
  // Declared before the server and so destroyed after it: the server's callback locks this mutex
  // and writes to the list.
  std::mutex mutex_;
  Lines answered_;

 protected:
  Lines events;
  ad_server::AdServer server{ad_server::AdServer::kAnyPort, [this](const auto& request) {
                               const std::scoped_lock lock(mutex_);
                               // Refused requests are left out, so Answered means that a request
                               // succeeded and not merely that it arrived.
                               if (request.status < 400) answered_.push_back(request.path);
                             }};
};

TEST_F(PromoInGameTest, EverySecondInterstitialIsOursAndItsClickOpensTheStorePage) {
  // With an interval of 2, shows 1 and 3 are the test network's and shows 2 and 4 are ours.
  StartWith({{"NuboInterstitialInterval", "2"}}, AdUnit::Interstitial);
  Note(BVSDK::InterstitialClickEvent(), "Click");
  Lines shown;
  for (int i = 0; i < 4; ++i) {
    BVSDK::ShowInterstitial("test");
    shown.push_back(AdOnScreen());
    // The second show is the first of ours. A click leaves it open, so it is closed below like the
    // rest.
    if (i == 1) {
      Press("visit");
      ASSERT_TRUE(Soon([this] { return !events.empty(); }));
      EXPECT_THAT(session->Phone().Journal().TakeJson(),
                  testing::HasSubstr(server.Url("/store/tumbloo")));
    }
    Press("close");
    EXPECT_EQ(AdOnScreen(), "");
    Wait(3);
  }
  EXPECT_THAT(shown, ElementsAre("TestInterstitial", "WebViewInterstitial", "TestInterstitial",
                                 "WebViewInterstitial"));
  EXPECT_TRUE(Answered("/api/event"));
  EXPECT_TRUE(Answered("/send-data/ironsource/v1"));
  EXPECT_THAT(log.Lines(engine::LogLevel::Error), IsEmpty());
  EXPECT_FALSE(game::TenvoraCrossPromo::Instance()->Owner().ActiveInHierarchy());
}

TEST_F(PromoInGameTest, ARewardedVideoPaysOnlyWhenWatchedThrough) {
  StartWith({{"NuboRewardedInterval", "1"}}, AdUnit::Rewarded);
  Note(BVSDK::VideoSuccessEvent(), "Success");
  Note(BVSDK::VideoCancelEvent(), "Cancel");
  // AdOnScreen waits half a second itself, so the ad is closed after about 3.5 and 5.5 seconds.
  // The first is too early and cancels, the second pays.
  for (const double seconds : {3.0, 5.0}) {
    BVSDK::ShowRewarded("test");
    EXPECT_EQ(AdOnScreen(), "WebViewRewarded");
    Wait(seconds);
    Press("close");
    EXPECT_EQ(AdOnScreen(), "");
  }
  EXPECT_THAT(events, ElementsAre("Cancel", "Success"));
}

TEST_F(PromoInGameTest, BannersTakeTurnsAtEachRefresh) {
  StartWith({{"NuboBannerInterval", "2"}, {"BannerRefreshTime", "4"}}, AdUnit::Banner);
  BVSDK::ShowBanner();
  Lines shown;
  for (int i = 0; i < 3; ++i) {
    shown.push_back(AdOnScreen());
    // Half a second in AdOnScreen and 3.7 here make 4.2, just over the refresh time of 4. The
    // looks fall at about 0.5, 4.7 and 8.9 seconds, one within each banner's turn.
    Wait(3.7);
  }
  EXPECT_THAT(shown, ElementsAre("WebViewBanner", "TestBanner", "WebViewBanner"));
  BVSDK::HideBanner();
  EXPECT_EQ(AdOnScreen(), "");
  EXPECT_TRUE(Answered("/api/event"));
}

}  // namespace
}  // namespace Halvex::CrossPromo
