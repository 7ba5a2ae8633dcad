/*
 * Checks how cross-promotion ads share interstitial, video and banner turns with mediated ones.
 * Remote intervals set before the launch decide the turns, and FakeCrossPromo records each ad it
 * hands out. A fake ad does nothing by itself: the test finds the open one with OpenPromo and
 * reports its events from another thread. The facade passes these on in a later frame, so a Wait
 * belongs between a Report and the check of its effect.
 */
#include "engine/core/app.h"
#include "monetisation/facade/ad_layer_test.h"
#include "sdk_core/runtime/container/core.h"

namespace Tenvora::Brevio {
namespace {

using Halvex::CrossPromo::AdUnit;
using Halvex::CrossPromo::IAd;

class CrossPromoMix : public AdLayerTest {
 protected:
  CrossPromoMix() { withCrossPromo = true; }

  /// The cross-promotion ad that was told to show and is not spent yet, or null.
  std::shared_ptr<FakeAd> OpenPromo() const {
    for (const auto& ad : Promo().ads) {
      // Ads that were loaded ahead have shows at 0 and are passed over, as are spent ones.
      if (ad->shows > 0 && !ad->destroyed) return ad;
    }
    return nullptr;
  }

  /// Shows and closes that many ads. One letter for each: Mediated, Cross-promotion or none.
  std::string Sources(void (*show)(const std::string&), int count) {
    std::string sources;
    for (int i = 0; i < count; ++i) {
      show("anywhere");
      // Asked right after the call, with no frame between, so a cross-promotion ad has to be shown
      // from inside the show call.
      if (const auto promo = OpenPromo()) {
        sources += 'C';
        promo->Report(&IAd::Hidden);
      } else if (IsOnScreen("TestInterstitial") || IsOnScreen("TestVideo")) {
        sources += 'M';
        Press("close");
      } else {
        sources += '-';
      }
      // Leaves time for a video's outcome, which takes about a second after closing, and for the
      // next ad to load.
      Wait(1.5f);
    }
    return sources;
  }
};

TEST_F(CrossPromoMix, TheIntervalDecidesWhoseTurnItIs) {
  struct Case {
    const char* interval;
    Mediation mediation;
    const char* sources;
  };
  // With interval 3, shows 3 and 6 are cross-promotion, giving MMCMMC. Under NoFill no mediated ad
  // can come: an interval that is not a number still lets cross-promotion fill in, while -1 keeps
  // it out altogether and nothing is shown.
  for (const auto& [interval, mediation, sources] :
       {Case{"3", Mediation::Fill, "MMCMMC"}, Case{"1", Mediation::Fill, "CCCCCC"},
        Case{"0", Mediation::Fill, "MMMMMM"}, Case{"often", Mediation::NoFill, "CCCCCC"},
        Case{"-1", Mediation::NoFill, "------"}}) {
    SCOPED_TRACE(interval);
    remote = {{"NuboInterstitialInterval", interval}, {"NuboRewardedInterval", interval}};
    profile.mediation = mediation;
    Launch();
    EXPECT_EQ(Sources(BVSDK::ShowInterstitial, 6), sources);
    // Must come before the videos, which add their own unit to the same list. Each launch has a
    // new service, so the units of earlier cases are gone.
    EXPECT_THAT(Promo().units, testing::Each(AdUnit::Interstitial));
    EXPECT_EQ(Sources(BVSDK::ShowRewarded, 6), sources);
  }
}

TEST_F(CrossPromoMix, AMissedTurnIsTakenAsSoonAsThereIsAnAd) {
  remote = {{"NuboInterstitialInterval", "3"}};
  Launch();
  Promo().hasAds = false;
  // The third show was due for cross-promotion but had no ad. The turn stays owed, so the fifth
  // show takes it, and the next one follows three shows later, at the eighth: CMMC.
  EXPECT_EQ(Sources(BVSDK::ShowInterstitial, 4), "MMMM");
  Promo().hasAds = true;
  EXPECT_EQ(Sources(BVSDK::ShowInterstitial, 4), "CMMC");
}

TEST_F(CrossPromoMix, WithoutTheServiceMediatedAdsTakeEveryTurn) {
  withCrossPromo = false;
  remote = {{"NuboInterstitialInterval", "1"}, {"CpInterstitialPossibleFirst", "TRUE"}};
  Launch();
  BVSDK::ShowInterstitial("anywhere");
  EXPECT_TRUE(IsOnScreen("TestInterstitial"));
}

TEST_F(CrossPromoMix, ItCountsAsReadyOnlyWhenAllowedToComeFirst) {
  profile.mediation = Mediation::NoFill;
  Launch();
  EXPECT_FALSE(BVSDK::IsInterstitialReady("anywhere"));
  EXPECT_FALSE(BVSDK::IsRewardedReady("anywhere", true));

  remote = {{"CpInterstitialPossibleFirst", "TRUE"}, {"CpRewardedPossibleFirst", "TRUE"}};
  Launch();
  EXPECT_TRUE(BVSDK::IsInterstitialReady("anywhere"));
  // The order of these three matters. Asking with false finds nothing until asking with true has
  // fetched an ad, after which false finds it as well.
  EXPECT_FALSE(BVSDK::IsRewardedReady("anywhere", false));
  EXPECT_TRUE(BVSDK::IsRewardedReady("anywhere", true));
  EXPECT_TRUE(BVSDK::IsRewardedReady("anywhere", false));

  // The copied pointers keep the ads alive past Deinitialize, so their destroyed flags can still
  // be read. Two ads also means that repeated questions did not fetch more than one per kind.
  const auto held = Promo().ads;
  Halvex::Core::Deinitialize();
  ASSERT_THAT(held, SizeIs(2));
  EXPECT_TRUE(held[0]->destroyed && held[1]->destroyed);
}

TEST_F(CrossPromoMix, AVideoEndsOnceInItsOwnWayAndTheNextIsLoaded) {
  remote = {{"NuboRewardedInterval", "1"}};
  Launch();
  struct Case {
    engine::Event<> IAd::* ending;
    bool earned;
    const char* outcome;
  };
  for (const auto& [ending, earned, outcome] :
       {Case{&IAd::Hidden, true, "VideoSuccess"}, Case{&IAd::Hidden, false, "VideoCancel"},
        Case{&IAd::ShowFailed, false, "VideoFail"}}) {
    BVSDK::ShowRewarded("chest");
    const auto ad = OpenPromo();
    ASSERT_TRUE(ad);
    ad->earned = earned;
    // The ending is reported twice, yet must give one outcome. Report joins its thread before it
    // returns, so the events have been raised by the next line and the empty list shows that they
    // wait for a frame.
    for (const auto event : {&IAd::Shown, &IAd::Clicked, ending, ending}) ad->Report(event);
    EXPECT_THAT(TakeEvents(), IsEmpty());
    Wait(0.1f);
    EXPECT_THAT(TakeEvents(), ElementsAre("VideoDisplay", "VideoClick", outcome));
    EXPECT_TRUE(ad->destroyed);
    EXPECT_NE(Promo().ads.back(), ad);
  }
}

TEST_F(CrossPromoMix, AVideoAskedForFromTheRewardHandlerIsAFreshOne) {
  remote = {{"NuboRewardedInterval", "1"}};
  Launch();
  // The first ad is hidden unearned, so this handler runs and asks for a video while the old one
  // is still being wound up. The second is never closed, so the handler does not run again.
  BVSDK::VideoCancelEvent().Add(engine::App::Owner(), [] { BVSDK::ShowRewarded("again"); });
  BVSDK::ShowRewarded("chest");
  const auto first = OpenPromo();
  first->Report(&IAd::Hidden);
  Wait(0.1f);
  EXPECT_EQ(first->shows, 1);
  EXPECT_TRUE(OpenPromo());
}

TEST_F(CrossPromoMix, AVideoWatchedBeforeMediationStartsEarnsItsReward) {
  local->at("wait_for_deeplink") = "TRUE";
  Launch();
  BVSDK::ShowRewarded("chest");
  OpenPromo()->earned = true;
  OpenPromo()->Report(&IAd::Hidden);
  Wait(0.1f);
  // Guards the premise: if mediation had already started, the test would prove nothing about a
  // video watched before it.
  ASSERT_FALSE(BVSDK::InitializationComplete());
  EXPECT_THAT(TakeEvents(), ElementsAre("VideoSuccess"));
}

TEST_F(CrossPromoMix, AnUnannouncedInterstitialHidesTheBannerWhileItShows) {
  Launch();
  BVSDK::ShowBanner();
  Wait(1);
  // Set only once the banner is up, so that the banner stays while the interstitial has to come
  // from cross-promotion.
  SetMediation(Mediation::Capped);
  BVSDK::ShowInterstitial("pause");
  EXPECT_TRUE(IsOnScreen("TestBanner"));
  OpenPromo()->Report(&IAd::Shown);
  Wait(0.1f);
  EXPECT_FALSE(IsOnScreen("TestBanner"));
  OpenPromo()->Report(&IAd::Hidden);
  Wait(0.1f);
  EXPECT_TRUE(IsOnScreen("TestBanner"));
}

TEST_F(CrossPromoMix, BannersTakeTurnsAtEachRefresh) {
  remote = {{"NuboBannerInterval", "3"}, {"BannerRefreshTime", "4"}};
  Launch();
  BVSDK::ShowBanner();
  OpenPromo()->Report(&IAd::Shown);
  // Moves the samples midway between refreshes: they fall at 2, 6, 10, 14 and 18 seconds, with
  // refreshes every 4. Unlike interstitials, banners begin with the cross-promotion turn, so turns
  // 1 and 4 are C.
  Wait(2);
  EXPECT_THAT(TakeEvents(), ElementsAre("BannerDisplay"));

  Lines onScreen;
  for (int refresh = 0; refresh < 5; ++refresh) {
    onScreen.push_back(std::string(OpenPromo() ? "C" : "") + (IsOnScreen("TestBanner") ? "M" : ""));
    Wait(4);
  }
  EXPECT_THAT(onScreen, ElementsAre("C", "M", "M", "C", "M"));
  EXPECT_THAT(Promo().units, ElementsAre(AdUnit::Banner, AdUnit::Banner));
}

TEST_F(CrossPromoMix, ABannerIsKeptUntilItHasHadItsTimeOnScreen) {
  remote = {{"NuboBannerInterval", "1"}, {"BannerRefreshTime", "soon"}};
  Launch();
  // Only time on screen counts. After 8 and 16 seconds the same banner is kept, and after 24 it is
  // spent; if the 30 hidden seconds counted, it would already be gone in the first round.
  for (const bool spent : {false, false, true}) {
    BVSDK::ShowBanner();
    Wait(8);
    BVSDK::HideBanner();
    Wait(30);
    ASSERT_THAT(Promo().ads, SizeIs(1));
    EXPECT_EQ(Promo().ads[0]->destroyed, spent);
  }
  EXPECT_TRUE(log.Contains("nubo banner time refresh parse error: "));
}

TEST_F(CrossPromoMix, AMediatedBannerThatArrivesLateDoesNotCoverIt) {
  remote = {{"NuboBannerInterval", "2"}};
  Launch();
  BVSDK::ShowBanner();
  // No frame runs during these shows, so the mediated banner requested in one of them is answered
  // only in the Wait below, when cross-promotion has the place.
  for (int show = 0; show < 2; ++show) {
    BVSDK::HideBanner();
    BVSDK::ShowBanner();
  }
  Wait(1);
  EXPECT_THAT(Calls("AdMediation", "LoadBanner"), SizeIs(1));
  EXPECT_FALSE(IsOnScreen("TestBanner"));
}

}  // namespace
}  // namespace Tenvora::Brevio
