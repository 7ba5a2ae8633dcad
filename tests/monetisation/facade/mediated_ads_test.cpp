/*
 * Covers interstitials, videos and banners that come from mediation alone, since withCrossPromo
 * stays false. The tests steer the simulated SDK through the mediation mode, or raise its events
 * directly through Sdk(), and judge the facade by its events, the journal and the stored counters.
 * Much depends on timing: answers arrive some frames after a request, and a video's outcome comes
 * about a second after it is closed. Loads are counted since the launch or ForgetCalls, so tests
 * compare counts or clear them first.
 */
#include "engine/core/time.h"
#include "engine/ui/inspection.h"
#include "monetisation/facade/ad_layer_test.h"
#include "platform/ads/ad_mediation.h"
#include "platform/platform.h"

namespace Tenvora::Brevio {
namespace {

using namespace engine;

class MediatedAds : public AdLayerTest {
 protected:
  static platform::AdMediation& Sdk() { return platform::Get<platform::AdMediation>(); }

  size_t InterstitialLoads() { return Calls("AdMediation", "LoadInterstitial").size(); }

  float SecondsToNextLoad() {
    // Unscaled time keeps running when the game's time scale is 0, as in the retry test. If no
    // load comes, the result is about 30 seconds, far from any expected wait.
    const double start = Time::UnscaledNow();
    const size_t loads = InterstitialLoads();
    while (InterstitialLoads() == loads && Time::UnscaledNow() < start + 30) Wait(kFrame);
    return static_cast<float>(Time::UnscaledNow() - start);
  }

  void WatchVideo(float seconds) {
    BVSDK::ShowRewarded("chest");
    Wait(seconds);
    Press("close");
  }
};

TEST_F(MediatedAds, AnInterstitialIsShownReportedAndReplaced) {
  Launch();
  // Drops the load made at the start, so the single load counted at the end is the replacement.
  ForgetCalls();
  BVSDK::ShowInterstitial("pause");
  Wait(0.1f);
  EXPECT_THAT(LayoutProblems(), IsEmpty());
  Press("visit");
  Press("close");
  EXPECT_FALSE(IsOnScreen("TestInterstitial"));
  EXPECT_THAT(TakeEvents(),
              ElementsAre("InterstitialDisplay", "InterstitialClick", "InterstitialClose"));
  EXPECT_THAT(Calls(kAnalytics),
              Contains(R"(logEvent["ad",{"ad_type":"interstitial","ad_location":"pause"}])"));
  EXPECT_EQ(InterstitialLoads(), 1u);
}

TEST_F(MediatedAds, OnlyAVideoWatchedToItsEndEarnsTheReward) {
  Launch();
  // Six seconds are enough to earn the reward and two are not, which is why the second video below
  // ends in VideoCancel.
  WatchVideo(6);
  EXPECT_THAT(TakeEvents(), ElementsAre("VideoDisplay")) << "the outcome takes a second";
  Wait(1);
  EXPECT_THAT(TakeEvents(), ElementsAre("VideoSuccess"));

  WatchVideo(2);
  Wait(1);
  EXPECT_THAT(TakeEvents(), ElementsAre("VideoDisplay", "VideoCancel"));
  EXPECT_EQ(Prefs::GetInt("bvsdk_showed_video"), 2);
  EXPECT_EQ(Prefs::GetInt("bvsdk_canceled_video"), 1);
  EXPECT_THAT(Calls(kAnalytics, R"(logEvent["ad_video",{"ad_location":"chest"}])"), SizeIs(2));

  // At the largest value the counter has to stay put, as one more would overflow.
  Prefs::SetInt("bvsdk_showed_video", INT32_MAX);
  WatchVideo(6);
  EXPECT_EQ(Prefs::GetInt("bvsdk_showed_video"), INT32_MAX);
}

TEST_F(MediatedAds, ARewardSurvivesComingLateOrTheNextVideoStartingEarly) {
  Launch();
  WatchVideo(1);
  Wait(0.5f);
  // One second of video earns nothing, so the reward comes only from this event, raised within the
  // second that the outcome takes. It still turns the result into VideoSuccess.
  Sdk().rewarded.Rewarded.Raise("late");
  Wait(1);
  EXPECT_THAT(TakeEvents(), ElementsAre("VideoDisplay", "VideoSuccess"));

  WatchVideo(6);
  Wait(0.6f);
  // The second video starts 0.6 seconds after the first was closed, before its outcome is out. The
  // first one's success then arrives between or after the displays without ending the second,
  // which still counts as showed.
  BVSDK::ShowRewarded("chest");
  Wait(1);
  EXPECT_TRUE(BVSDK::IsRewardedShowed());
  EXPECT_THAT(TakeEvents(), ElementsAre("VideoDisplay", "VideoDisplay", "VideoSuccess"));
}

TEST_F(MediatedAds, EveryKindOfFailureEndsInAFailEvent) {
  for (const auto mediation :
       {Mediation::NoFill, Mediation::ShowFails, Mediation::Capped, Mediation::Silent}) {
    SCOPED_TRACE(static_cast<int>(mediation));
    profile.mediation = mediation;
    Launch();
    BVSDK::ShowInterstitial("pause");
    BVSDK::ShowRewarded("chest");
    // Failures are not raised from inside the show calls; they follow within the next frames.
    EXPECT_THAT(TakeEvents(), IsEmpty());
    Wait(0.2f);
    EXPECT_THAT(TakeEvents(), ElementsAre("InterstitialFail", "VideoFail"));
    EXPECT_FALSE(BVSDK::IsRewardedShowed());
    EXPECT_EQ(Prefs::GetInt("bvsdk_showed_video"), 0);
  }
}

TEST_F(MediatedAds, FailedLoadsAreRetriedEverMoreSlowlyUntilOneSucceeds) {
  constexpr float kAnswer = 0.5f;
  constexpr float kSlack = 0.12f;
  local->at("manual_interstitial_caching") = "TRUE";
  profile.mediation = Mediation::NoFill;
  Launch();
  EXPECT_EQ(InterstitialLoads(), 0u);
  // With game time stopped, the retries must still come, so they may not depend on scaled time.
  Time::SetScale(0);

  BVSDK::StartCachingInterstitial();
  // Each wait is the last one times the square root of 2, and the failed answer adds half a
  // second: the first retry comes after about 0.5 + 1.41 = 1.91 seconds.
  for (const float wait : {1.41f, 2.0f, 2.83f, 4.0f}) {
    EXPECT_NEAR(SecondsToNextLoad(), kAnswer + wait, kSlack);
  }
  SetMediation(Mediation::Fill);
  Wait(1);
  BVSDK::ShowInterstitial("pause");
  // NoFill has to be back before the ad is closed, so that the replacement load fails. Its retry
  // comes after 1.41 seconds again, since the success has reset the series.
  SetMediation(Mediation::NoFill);
  Press("close");
  EXPECT_NEAR(SecondsToNextLoad(), kAnswer + 1.41f, kSlack);
}

TEST_F(MediatedAds, AnUnansweredLoadBlocksOthersForFiveSeconds) {
  local->at("manual_interstitial_caching") = "TRUE";
  Launch();
  SetMediation(Mediation::Silent);
  // Asking whether an ad is ready starts a load when there is none. The questions fall at 0, 3 and
  // 6 seconds; the one at 3 is still blocked by the unanswered load, the one at 6 is past the five
  // seconds.
  for (const size_t loads : {1, 1, 2}) {
    EXPECT_FALSE(BVSDK::IsInterstitialReady("pause"));
    EXPECT_EQ(InterstitialLoads(), loads);
    Wait(3);
  }
}

TEST_F(MediatedAds, TheBannerStepsAsideForAFullScreenAdAndReturnsOnlyIfWanted) {
  Launch();
  BVSDK::ShowBanner();
  Wait(1);
  EXPECT_TRUE(IsOnScreen("TestBanner"));
  EXPECT_THAT(LayoutProblems(), IsEmpty());
  EXPECT_THAT(TakeEvents(), ElementsAre("BannerDisplay", "BannerDisplay"));

  BVSDK::ShowInterstitial("pause");
  BVSDK::ShowBanner();
  EXPECT_FALSE(IsOnScreen("TestBanner"));
  Press("close");
  EXPECT_TRUE(IsOnScreen("TestBanner"));

  BVSDK::ShowRewarded("chest");
  BVSDK::HideBanner();
  Press("close");
  Wait(30);
  EXPECT_FALSE(IsOnScreen("TestBanner"));
  // One load serves the whole test: the banner came back after the interstitial without a new
  // request.
  EXPECT_THAT(Calls("AdMediation", "LoadBanner"), ElementsAre(R"(LoadBanner["Smart","Bottom"])"));
}

TEST_F(MediatedAds, TheLastWishCountsWhenABannerArrives) {
  Launch();
  BVSDK::ShowBanner();
  BVSDK::HideBanner();
  BVSDK::ShowBanner();
  Wait(1);
  EXPECT_TRUE(IsOnScreen("TestBanner"));

  // Hidden while the banner still waits for the mediation SDK to start.
  profile.mediation = Mediation::Silent;
  Launch();
  BVSDK::ShowBanner();
  Wait(3);
  BVSDK::HideBanner();
  EXPECT_THAT(Calls("AdMediation", "LoadBanner"), IsEmpty());
  SetMediation(Mediation::Fill);
  // Silent mediation never reports its start, so the test does. The banner is then loaded although
  // it was hidden meanwhile, but it must not appear.
  Sdk().InitializationCompleted.Raise();
  Wait(2);
  EXPECT_THAT(Calls("AdMediation", "LoadBanner"), SizeIs(1));
  EXPECT_FALSE(IsOnScreen("TestBanner"));
}

TEST_F(MediatedAds, ABannerWithoutFillIsAskedForAgain) {
  profile.mediation = Mediation::NoFill;
  Launch();
  BVSDK::ShowBanner();
  Wait(2);
  EXPECT_FALSE(IsOnScreen("TestBanner"));
  SetMediation(Mediation::Fill);
  // The banner comes without a second ShowBanner, so the request has outlived the failed load.
  Wait(1);
  EXPECT_TRUE(IsOnScreen("TestBanner"));
}

TEST_F(MediatedAds, DisablingAdsForGoodLeavesOnlyVideos) {
  Launch();
  BVSDK::DisableAds(true);
  // The second launch shows that the choice was stored. Afterwards banner and interstitial raise
  // no event at all, not even a failure.
  Launch();
  BVSDK::ShowBanner();
  BVSDK::ShowInterstitial("pause");
  BVSDK::ShowRewarded("chest");
  Wait(1);
  EXPECT_THAT(TakeEvents(), ElementsAre("VideoDisplay"));
}

}  // namespace
}  // namespace Tenvora::Brevio
